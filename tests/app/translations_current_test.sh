#!/bin/sh
# The translations are up to date with the sources: lupdate, run on the
# sources into copies of the .ts files, finds no text they lack and none they
# hold that the sources no longer have, so the copies come out unchanged.
# PLURAL_TS_FILES hold only the texts that count (lupdate -pluralonly).
# Usage: translations_current_test.sh LUPDATE "TS_FILES" "PLURAL_TS_FILES" "SOURCES" OPTIONS...
set -eu
lupdate=$1
ts_files=$2
plural_ts_files=$3
sources=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {
  copies=
  for ts in "$@"; do
    cp "$ts" "$work/"
    copies="$copies $work/$(basename "$ts")"
  done
}
copy $ts_files
# shellcheck disable=SC2086
"$lupdate" "$@" $sources -ts $copies >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
copy $plural_ts_files
# shellcheck disable=SC2086
"$lupdate" "$@" -pluralonly $sources -ts $copies >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
status=0
for ts in $ts_files $plural_ts_files; do
  if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
    echo "$(basename "$ts") is not up to date with the sources:"
    diff -u "$ts" "$work/$(basename "$ts")" | head -40
    status=1
  fi
done
exit $status
