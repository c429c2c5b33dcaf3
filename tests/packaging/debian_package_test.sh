#!/bin/sh
# Builds the Debian package from a build folder and checks it as a user and
# the archive would: its name and fields, that its Depends cover every
# library the programs load, that it installs into an empty root with dpkg,
# that the installed programs run, and that lintian finds no error.
# Usage: debian_package_test.sh BUILD_DIR SAMPLE.cmr VERSION
set -eu
build=$1
sample=$2
version=$3
# Without one of these the package cannot be checked: that fails.
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps lintian man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed: the package cannot be checked"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
problem() { echo "FAIL: $*"; fail=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/out/motlog_${version}_${arch}.deb
test -f "$deb" || { ls "$work/out"; echo "FAIL: no $(basename "$deb")"; exit 1; }

# The fields.
[ "$(dpkg-deb -f "$deb" Package)" = motlog ] || problem "Package is not motlog"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "Version is not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || problem "Architecture is not $arch"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

# The files a user expects.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for path in /usr/bin/motlog /usr/bin/motlog-cli /usr/share/applications/motlog.desktop \
    /usr/share/mime/packages/motlog.xml /usr/share/metainfo/com.quorvati.motlog.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/motlog.svg /usr/share/icons/hicolor/48x48/apps/motlog.png \
    /usr/share/icons/hicolor/256x256/apps/motlog.png /usr/share/doc/motlog/user-guide.html \
    /usr/share/doc/motlog/copyright /usr/share/doc/motlog/changelog.gz \
    /usr/share/man/man1/motlog.1.gz /usr/share/man/man1/motlog-cli.1.gz \
    /usr/lib/systemd/user/motlog-remind.service /usr/lib/systemd/user/motlog-remind.timer; do
  grep -qx "$path" "$work/files" || problem "the package lacks $path"
done
grep -q '^/usr/bin/.*test' "$work/files" && problem "the package holds a test program"
# Nothing runs at install: the daily reminder timer stays off until a user enables it.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq 'postinst|preinst|prerm|postrm' &&
  problem "the package runs maintainer scripts"

# Installed with dpkg into an empty root with its own package database (the
# libraries are not there, so their dependencies are not checked here). dpkg
# sets owners, which only root may; others unpack the files instead.
root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
: >"$root/var/lib/dpkg/status"
if [ "$(id -u)" -eq 0 ]; then
  dpkg --root="$root" --log=/dev/null --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; problem "dpkg -i into an empty root"; }
  [ "$(dpkg --root="$root" -s motlog 2>/dev/null | sed -n 's/^Status: //p')" = "install ok installed" ] ||
    problem "dpkg does not list motlog as installed"
else
  echo "not root: unpacking the package instead of installing it"
  dpkg-deb -x "$deb" "$root"
fi

# Every library the installed programs load comes from a package named in Depends.
for program in "$root/usr/bin/motlog" "$root/usr/bin/motlog-cli"; do
  ldd "$program" | grep -q 'not found' && problem "$(basename "$program") misses a library"
  for lib in $(ldd "$program" | awk '$3 ~ /^\// {print $3}'); do
    owner=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -n 1 | cut -d: -f1) || true
    [ -n "$owner" ] || continue  # the loader itself and friends resolved by path
    case "$owner" in libc6) continue ;; esac
    # A library pulled in by another library counts once its loader is a dependency.
    direct=$(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
    echo "$direct" | grep -qx "$(basename "$lib")" || continue
    echo "$depends" | tr ',' '\n' | grep -q "^ *$owner\b" || problem "$(basename "$program") needs $owner, which Depends lacks"
  done
done

# The installed programs run, from the root they were installed to.
home=$work/home
mkdir -p "$home"
out=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" DISPLAY= "$root/usr/bin/motlog" --version) ||
  problem "motlog --version"
[ "$out" = "motlog 1.0p12" ] || problem "motlog --version says '$out'"
summary=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" TZ=UTC LC_ALL=C "$root/usr/bin/motlog-cli" summary "$sample") ||
  problem "motlog-cli summary"
echo "$summary"
[ "$(echo "$summary" | head -n 1)" = "$(basename "$sample" .cmr)" ] || problem "the summary does not name the profile"
[ "$(echo "$summary" | wc -l)" -eq 6 ] || problem "the summary has not six lines"
for page in motlog motlog-cli; do
  MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" || problem "man $page"
done

# lintian: no error (warnings are reported, not fatal). It exits 0 when it
# checked the package and found no error, 1 when it found one; any other
# status means that it could not check, which fails too.
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>"$work/lintian.err" ||
  status=$?
cat "$work/lintian"
case $status in
  0) grep -q '^E:' "$work/lintian" && problem "lintian reports errors" ;;
  1) problem "lintian reports errors" ;;
  *) cat "$work/lintian.err"; problem "lintian could not check the package (exit status $status)" ;;
esac
exit $fail
