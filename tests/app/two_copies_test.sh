#!/usr/bin/env bash
# Two copies of the real program on one profile (run under xvfb-run): the
# first copy makes the profile and adds a fill-up; the second copy opens the
# same profile read-only and refuses a change; the first adds another
# fill-up and quits; the second then takes the profile over, reads the first
# copy's fill-ups and adds its own. motlog-cli reads all three back from the
# file: nothing either copy saved is lost.
# Usage: two_copies_test.sh MOTLOG MOTLOG_CLI
set -euo pipefail
motlog=$1
cli=$2
home=$(mktemp -d)
first=
second=
trap 'kill $first $second 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=xcb
export LC_ALL=C
profile=$home/Documents/Motlog/Roadster.cmr

fail() {
  echo "$1"
  exit 1
}

# The window named $2 of the process $1, focused for the keys that follow.
focus() {
  local wid
  wid=$(timeout 20 xdotool search --sync --all --pid "$1" --name "^$2\$" | head -1)
  [ -n "$wid" ] || fail "no window \"$2\" of process $1"
  xdotool windowfocus --sync "$wid"
  sleep 0.3
}

# Waits until the process $1 has no window named $2.
closed() {
  for _ in $(seq 100); do
    xdotool search --all --pid "$1" --name "^$2\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$2\" of process $1 is still open"
}

type_text() { xdotool type --delay 20 "$1"; }

# Add... -> Fuel Record in the main window of process $1, whose caption is
# $2 (by default the profile's name and the program's).
open_add_fuel() {
  focus "$1" "${2:-Roadster - Motlog}"
  xdotool key alt Right Right Down Return
}
fill_fuel_dialog() {
  focus "$1" "Add Fuel Record"
  # Date, Unknown, start odometer, current odometer, quantity, cost.
  xdotool key Tab Tab Tab
  type_text "$2"
  xdotool key Tab
  type_text "10"
  xdotool key Tab
  type_text "20"
  xdotool key Return
  closed "$1" "Add Fuel Record"
}

quit() {
  focus "$1" "Roadster - Motlog"
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "motlog $1 did not quit on Ctrl+Q"
}

records() { "$cli" show --json "$profile" 2>/dev/null | grep -c '"index":' || true; }
# Waits until the profile holds $1 records (the save follows the dialog).
wait_records() {
  for _ in $(seq 50); do
    [ "$(records)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2 (the profile holds $(records) records, not $1)"
}

"$motlog" &
first=$!
focus "$first" "Car Profile"
type_text "Roadster"
xdotool key Return
focus "$first" "User Preferences"
xdotool key Return
closed "$first" "User Preferences"
open_add_fuel "$first"
fill_fuel_dialog "$first" 300
wait_records 1 "the first copy did not save its fill-up"

# The second copy reopens the same last profile: it is held by the first.
"$motlog" &
second=$!
focus "$second" "Motlog"   # "... is open in another copy of Motlog (process N on HOST)"
xdotool key Return
closed "$second" "Motlog"
# Its caption tells its window from the first copy's.
read_only="Roadster \\[read-only\\] - Motlog"
open_add_fuel "$second" "$read_only"
focus "$second" "Motlog"   # "... shown here read-only"
xdotool key Return
closed "$second" "Motlog"
xdotool search --all --pid "$second" --name "^Add Fuel Record\$" >/dev/null 2>&1 &&
  fail "the read-only copy opened the fuel dialog"

open_add_fuel "$first"
fill_fuel_dialog "$first" 600
quit "$first"
first=
wait_records 2 "the first copy's second fill-up is missing"

# Now free: the second copy reads the first copy's fill-ups again, then adds its own.
open_add_fuel "$second" "$read_only"
focus "$second" "Motlog"   # "... was changed by another program. Motlog has read it again."
xdotool key Return
fill_fuel_dialog "$second" 900
quit "$second"
second=

json=$("$cli" show --json "$profile")
for odometer in 300 600 900; do
  grep -qF -- "\"odometer\": $odometer," <<<"$json" || { echo "$json"; fail "fill-up at $odometer lost"; }
done
[ "$(records)" = 3 ] || { echo "$json"; fail "not exactly three records"; }
[ ! -e "$home/Documents/Motlog/.Roadster.cmr.lock" ] || fail "a lock file was left behind"
echo "two copies on one profile: the second waited read-only, then kept every fill-up"
