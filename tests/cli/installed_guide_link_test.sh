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

link=$(python3 - "$work/page.htm" <<'PY'
import sys, urllib.parse
text = open(sys.argv[1], "rb").read()[2:].decode("utf-16-le")
start = text.rindex('<A HREF="') + 9
url = text[start:text.index('"', start)]
assert url.startswith("file:///"), url
print(urllib.parse.unquote(url[len("file://"):]))
PY
)
want="$work/prefix with space/share/doc/motlog/user-guide.html"
if [ "$link" != "$want" ] || [ ! -f "$link" ]; then
  echo "FAIL: the footer links to '$link', want the installed guide '$want'"
  exit 1
fi
echo "The installed tool's page links to the installed user guide."
