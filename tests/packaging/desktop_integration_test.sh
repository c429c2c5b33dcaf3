#!/bin/sh
# Installs the build into a temporary prefix and asks the desktop's own tools
# about it, as a file manager would: the type of a profile file (by its name
# and by its first bytes), the program that opens that type, and the icon.
# Usage: desktop_integration_test.sh BUILD_DIR SAMPLE.cmr
set -eu
build=$1
sample=$2
for tool in xdg-mime update-mime-database update-desktop-database gio; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed: nothing can be checked"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

# Only the temporary prefix and an empty home count.
export HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" XDG_CONFIG_HOME="$root/home/.config"
export XDG_DATA_DIRS="$prefix/share" XDG_CONFIG_DIRS="$root/etc/xdg" XDG_CURRENT_DESKTOP=GNOME
unset XDG_MENU_PREFIX
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"

fail=0
expect() {  # what, expected, actual
  if [ "$2" = "$3" ]; then echo "ok: $1: $3"; else echo "FAIL: $1: expected '$2', got '$3'"; fail=1; fi
}
cp "$sample" "$root/x.cmr"
cp "$sample" "$root/profile-without-extension"
printf 'not a profile' > "$root/notes.txt"
expect "type of x.cmr" application/x-motlog-profile "$(xdg-mime query filetype "$root/x.cmr")"
expect "type of a profile by its first bytes" application/x-motlog-profile \
  "$(xdg-mime query filetype "$root/profile-without-extension")"
expect "type of a text file" text/plain "$(xdg-mime query filetype "$root/notes.txt")"
expect "program for profiles" motlog.desktop "$(xdg-mime query default application/x-motlog-profile)"
expect "icon of the type" motlog \
  "$(gio info "$root/x.cmr" 2>/dev/null | sed -n 's/^ *standard::icon: \([^,]*\).*/\1/p')"
for size in 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/motlog.png
  expect "icon at $size pixels" "PNG image data, $size x $size" "$(file -b "$icon" | cut -d, -f1,2)"
done
test -f "$prefix/share/icons/hicolor/scalable/apps/motlog.svg" || { echo "FAIL: no scalable icon"; fail=1; }
exit $fail
