#!/usr/bin/env bash
# The real program in a real window: starts motlog on a virtual X display
# of 1920 x 1080 (run under xvfb-run) with a private HOME, answers the first
# run's dialogs with keystrokes, adds a fill-up and a service visit through
# their dialogs from the menu bar, and checks the profile file and the
# settings it wrote, reading the records back with motlog-cli. The window
# opens at its first size, is widened, and opens at that size next time.
# Usage: real_program_test.sh MOTLOG MOTLOG_CLI
set -euo pipefail
motlog=$1
cli=$2
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=xcb
# US English: dates show and are typed as 3/15/2023.
export LC_ALL=C

. "$(dirname "$0")/window_keys.sh"

# The tree's lines are read back from a screenshot: without these tools the
# test cannot check them, and fails.
for tool in xwd xwdtopnm pamscale tesseract; do
  command -v "$tool" >/dev/null ||
    fail "$tool is not installed (Debian packages x11-apps, netpbm, tesseract-ocr): the window cannot be read back"
done

# "WIDTHxHEIGHT" of the window named $1.
window_size() {
  local wid
  wid=$(xdotool search --name "^$1\$" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "${WIDTH}x${HEIGHT}"
}

"$motlog" &
pid=$!
focus "Car Profile"
type_text "Roadster"   # replaces the selected "Untitled"
xdotool key Return
focus "User Preferences"
xdotool key Return
closed "User Preferences"

# The first window on a 1920 x 1080 screen.
focus "Roadster - Motlog"
size=$(window_size "Roadster - Motlog")
[ "$size" = 900x650 ] || fail "first window is $size, not 900x650"

# Add... -> Fuel Record: Alt opens the menu bar on File, Right twice reaches
# Add..., Down opens it on its first item.
focus "Roadster - Motlog"
xdotool key alt Right Right Down Return
focus "Add Fuel Record"
# Date (typed whole at typing speed over the day shown), Unknown, start
# odometer (0, the new car's), current odometer, quantity, "Filled up"
# beside it, fuel cost, notes, driving conditions, then OK.
xdotool key ctrl+a
type_text "3/15/2023"
xdotool key Tab Tab Tab
type_text "300"
xdotool key Tab
type_text "10"
xdotool key Tab Tab
type_text "25.5"
xdotool key Tab Tab
type_text "Highway"
xdotool key Tab Return
closed "Add Fuel Record"

# Add... -> Maintenance Record, the second item.
focus "Roadster - Motlog"
xdotool key alt Right Right Down Down Return
focus "Add Maintenance Record"
# Page 1: date, odometer, item, shop, warranty.
xdotool key Tab
type_text "250"
xdotool key Tab
type_text "Oil Change"
xdotool key Tab
type_text "Corner Garage"
xdotool key Tab
type_text "6"
# Page 2: parts and labor (the total follows them) and a long note; Tab
# leaves the note for OK.
note="Synthetic oil and a new filter, tyres rotated, wipers replaced and pressures set for the long summer drive to the coast"
xdotool key ctrl+Tab
type_text "12.5"
xdotool key Tab
type_text "7"
xdotool key Tab Tab
xdotool type --delay 5 "$note"
xdotool key Tab Return
closed "Add Maintenance Record"

# Widened, the window keeps its new size into the next run.
focus "Roadster - Motlog"
xdotool windowsize "$(xdotool search --name '^Roadster - Motlog$' | head -1)" 1400 800
sleep 0.5
quit() {
  focus "Roadster - Motlog"
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "motlog did not quit on Ctrl+Q"; fi
}
quit
"$motlog" &
pid=$!
focus "Roadster - Motlog"
size=$(window_size "Roadster - Motlog")
[ "$size" = 1400x800 ] || fail "the widened window came back as $size, not 1400x800"

# Every line of the tree, all records opened (* opens all below an item),
# is on screen whole: read back from a screenshot by OCR.
xdotool key Home asterisk Down asterisk End asterisk
sleep 0.5
wid=$(xdotool search --name '^Roadster - Motlog$' | head -1)
xwd -silent -id "$wid" | xwdtopnm 2>/dev/null | pamscale 3 -filter sinc >"$home/window.pnm" ||
  fail "no screenshot of the window"
[ -s "$home/window.pnm" ] || fail "the screenshot of the window is empty"
tesseract "$home/window.pnm" "$home/window" >"$home/tesseract.log" 2>&1 ||
  { cat "$home/tesseract.log"; fail "tesseract could not read the screenshot"; }
python3 - "$home/window.txt" "$note" <<'PY' || fail "tree lines not readable in the window"
import re, sys
words = lambda text: re.findall(r"[a-z0-9]+", text.lower())
seen = set(words(open(sys.argv[1]).read()))
lines = ["30.0 MPG", "10.0 Gal", "Odom: 0.0-300.0", "Conditions: Highway", "Oil Change",
         "Odom: 250.0", "Next Service: or 300 Miles", "Parts: $12.50  Labor: $7.00",
         "Shop: Corner Garage", "Warranty: 6  Months", "Notes: " + sys.argv[2]]
bad = []
for line in lines:
    w = words(line)
    found = sum(1 for x in w if x in seen)
    # Whole: its last word is there, and OCR missed at most a fifth of it.
    if w[-1] not in seen or found < 0.8 * len(w):
        bad.append(line)
if bad:
    print(open(sys.argv[1]).read())
    print("not readable:", bad)
    sys.exit(1)
PY
quit

settings=$home/config/Quorvati/Motlog.conf
profile=$home/Documents/Motlog/Roadster.cmr
[ -s "$profile" ] || fail "no profile file $profile"
grep -qx 'RunOnce=1' "$settings" || { cat "$settings"; fail "RunOnce not set"; }
grep -qx 'ProfileName=Roadster' "$settings" || { cat "$settings"; fail "ProfileName not set"; }
grep -qx "FilePath=$home/Documents/Motlog" "$settings" || { cat "$settings"; fail "FilePath wrong"; }

# Both records, as the tool reads them from the saved profile.
json=$("$cli" show --json "$profile")
expected=(
  '"type": "fuel"' '"date": "2023-03-15' '"odometer": 300,' '"quantity": 10,' '"cost": 25.5,' '"startOdometer": 0,'
  '"conditions": "Highway"' '"economy": 30'
  '"type": "maintenance"' '"odometer": 250,' '"item": "Oil Change"' '"shop": "Corner Garage"'
  '"warrantyLength": 6,' '"partsCost": 12.5,' '"laborCost": 7,' '"cost": 19.5,'
)
for field in "${expected[@]}"; do
  grep -qF -- "$field" <<<"$json" || { echo "$json"; fail "saved profile lacks $field"; }
done
[ "$(grep -c '"index":' <<<"$json")" = 2 ] || { echo "$json"; fail "not exactly two records"; }
echo "real window: first run, a fill-up and a service visit added and saved"
