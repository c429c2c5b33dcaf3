#!/bin/sh
# The files that present the program outside its window (the desktop entry,
# the software centre's description and the profile file type) pass their
# checkers and speak German and French as well as English. The checkers are
# part of the test: where one is missing the test fails.
# Usage: translated_desktop_files_test.sh RESOURCE_DIR
set -eu
res=$1
fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate appstreamcli xmllint; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

desktop=$res/motlog.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
for key in Name GenericName Comment Keywords; do
  for lang in de fr; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
done

metainfo=$res/com.quorvati.motlog.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the AppStream file does not validate"
count() { xmllint --xpath "count($1)" "$metainfo"; }
for lang in de fr; do
  [ "$(count "//component/summary[@xml:lang='$lang']")" = 1 ] || fail "the AppStream file has no summary in $lang"
  # Every paragraph and item of the description is there in the language.
  for element in p li; do
    [ "$(count "//component/description//$element[@xml:lang='$lang']")" = \
      "$(count "//component/description//$element[not(@xml:lang)]")" ] ||
      fail "the AppStream description lacks a $element in $lang"
  done
done

mime=$res/motlog-mime.xml
xmllint --noout "$mime" || fail "the file type is not well-formed"
for lang in de fr; do
  [ "$(xmllint --xpath "count(//*[local-name()='comment'][@xml:lang='$lang'])" "$mime")" = 1 ] ||
    fail "the file type has no comment in $lang"
done
# The file type database accepts the translated comments.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/motlog.xml"
command -v update-mime-database >/dev/null || fail "update-mime-database is not installed"
XDG_DATA_HOME=$work XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>"$work/err" || { cat "$work/err"; fail "the file type database refuses the file"; }
[ ! -s "$work/err" ] || { cat "$work/err"; fail "the file type database warns"; }
grep -q 'Motlog-Fahrzeugprofil' "$work/mime/application/x-motlog-profile.xml" ||
  fail "the German comment is not in the database"
echo "ok: the desktop files validate in English, German and French"
