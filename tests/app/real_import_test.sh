#!/usr/bin/env bash
# The real program imports another tracker's export file in a real window:
# starts motlog on a virtual X display (run under xvfb-run) with a private
# HOME, answers the first run's dialogs, chooses File -> Import... with
# keystrokes, types the Fuelio file's path into the file dialog, presses
# Import in the import dialog, and reads the saved profile back with
# motlog-cli.
# Usage: real_import_test.sh MOTLOG MOTLOG_CLI FUELIO_FILE
set -euo pipefail
motlog=$1
cli=$2
fuelio=$3
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=xcb
export LC_ALL=C

. "$(dirname "$0")/window_keys.sh"

"$motlog" &
pid=$!
focus "Car Profile"
xdotool type --delay 20 "Golf"
xdotool key Return
focus "User Preferences"
xdotool key Return
closed "User Preferences"

# File -> Import...: Alt+F opens File, I is Import...'s access key. On a
# busy machine the menu can open after the key: then Escape and again.
wid=
for _ in 1 2 3; do
  focus "Golf - Motlog"
  xdotool key alt+f
  sleep 1
  xdotool key i
  wid=$(timeout 8 xdotool search --sync --name "^Open$|^Import" | head -1) && break
  xdotool key Escape Escape
done
# Qt's own file dialog takes the typed path in its file name field.
[ -n "$wid" ] || fail "no file dialog"
xdotool windowfocus --sync "$wid"
sleep 0.5
xdotool type --delay 10 "$fuelio"
xdotool key Return
focus "Import Records"
sleep 0.3
xdotool key Return   # Import is the default button
closed "Import Records"

focus "Golf - Motlog"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "motlog did not quit on Ctrl+Q"; fi

profile=$home/Documents/Motlog/Golf.cmr
[ -s "$profile" ] || fail "no profile file $profile"
json=$("$cli" show --json "$profile")
expected=(
  '"item": "Oil change"' '"item": "Ferry ticket"' '"note": "first fill"' '"flags": 2,'
  '"startUnknown": true' '"cost": 61.6,'
)
for field in "${expected[@]}"; do
  grep -qF -- "$field" <<<"$json" || { echo "$json"; fail "saved profile lacks $field"; }
done
[ "$(grep -c '"index":' <<<"$json")" = 6 ] || { echo "$json"; fail "not exactly six records"; }
[ "$(grep -c '"type": "maintenance"' <<<"$json")" = 2 ] || { echo "$json"; fail "not two services"; }
echo "real window: a Fuelio file imported through File -> Import... and saved"
