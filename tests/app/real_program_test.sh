#!/usr/bin/env bash
# The real program in a real window: starts motlog on a virtual X display
# (run under xvfb-run) with a private HOME, answers the first run's dialogs
# with keystrokes, and checks the profile file and the settings it wrote.
# Usage: real_program_test.sh MOTLOG
set -euo pipefail
motlog=$1
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=xcb

# The window named $1, focused for the keys that follow.
focus() {
  local wid
  wid=$(timeout 20 xdotool search --sync --name "^$1\$" | head -1)
  [ -n "$wid" ] || { echo "no window \"$1\""; exit 1; }
  xdotool windowfocus --sync "$wid"
  sleep 0.3
}

"$motlog" &
pid=$!
focus "Car Profile"
xdotool type --delay 20 "Roadster"   # replaces the selected "Untitled"
xdotool key Return
focus "User Preferences"
xdotool key Return
focus "Roadster - Motlog"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "motlog did not quit on Ctrl+Q"; exit 1; fi

settings=$home/config/Quorvati/Motlog.conf
profile=$home/Documents/Motlog/Roadster.cmr
[ -s "$profile" ] || { echo "no profile file $profile"; exit 1; }
grep -qx 'RunOnce=1' "$settings" || { echo "RunOnce not set"; cat "$settings"; exit 1; }
grep -qx 'ProfileName=Roadster' "$settings" || { echo "ProfileName not set"; cat "$settings"; exit 1; }
grep -qx "FilePath=$home/Documents/Motlog" "$settings" || { echo "FilePath wrong"; cat "$settings"; exit 1; }
echo "first run in a real window: profile and settings written"
