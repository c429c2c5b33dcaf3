#!/bin/sh
# A reader that knows nothing of a car's units reads a profile that holds
# them exactly as the same profile without them: the small reader of the
# file format guide, taken from the guide itself, on both test files.
# Usage: older_reader_test.sh FILE_FORMAT_GUIDE DATA_FOLDER
set -eu
guide=$1
data=$2
command -v python3 >/dev/null || { echo "python3 is needed to run the guide's reader" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The guide's reader: the Python block under its own heading.
sed -n '/^## A small reader in Python/,/^```$/p' "$guide" | sed '1,/^```python$/d;/^```$/d' \
  >"$work/reader.py"
test -s "$work/reader.py" || { echo "no reader found in $guide" >&2; exit 1; }
cat >>"$work/reader.py" <<'PY'

import sys
plain = read_profile(open(sys.argv[1], "rb").read())
units = read_profile(open(sys.argv[2], "rb").read())
text = units["profile"].pop("reserved2")
assert plain["profile"].pop("reserved2") == "", "the plain file has no units"
assert units == plain, "the files differ beyond the units' field"
assert text.startswith("Motlog car units\n"), repr(text)
assert "\nCurrencySymbol=\u20ac" in text, repr(text)
print("read alike; units field:", text.replace("\n", " | "))
PY
python3 "$work/reader.py" "$data/example2-fill-up-and-service.cmr" "$data/example2-car-units.cmr"
