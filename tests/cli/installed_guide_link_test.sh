#!/usr/bin/env bash
# Installs the build into an empty prefix and exports a page with the
# installed motlog-cli: the page's footer must link to the installed user
# guide, by a file address that exists.
# Usage: installed_guide_link_test.sh CMAKE BUILD_DIR PROFILE.cmr
set -euo pipefail
cmake=$1 build=$2 profile=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/prefix with space" >/dev/null
HOME="$work/home" "$work/prefix with space/bin/motlog-cli" html "$profile" "$work/page.htm"

url=$(iconv -f UTF-16 -t UTF-8 "$work/page.htm" | grep -oE '<A HREF="[^"]*"' | tail -n 1 | cut -d'"' -f2)
case "$url" in
  file:///*) ;;
  *) echo "FAIL: the footer links to '$url', not to a file address"; exit 1 ;;
esac
path=${url#file://}
link=$(printf '%b' "${path//%/\\x}")  # percent-decoded
want="$work/prefix with space/share/doc/motlog/user-guide.html"
if [ "$link" != "$want" ] || [ ! -f "$link" ]; then
  echo "FAIL: the footer links to '$link', want the installed guide '$want'"
  exit 1
fi
echo "The installed tool's page links to the installed user guide."
