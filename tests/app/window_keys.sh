# The steps the real-window tests drive the program with, sourced by them.

fail() {
  echo "$1"
  exit 1
}

# The window named $1, focused for the keys that follow.
focus() {
  local wid
  wid=$(timeout 20 xdotool search --sync --name "^$1\$" | head -1)
  [ -n "$wid" ] || fail "no window \"$1\""
  xdotool windowfocus --sync "$wid"
  sleep 0.3
}

# Waits until the window named $1 has closed (a refused value keeps it open).
closed() {
  for _ in $(seq 100); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" is still open"
}

type_text() { xdotool type --delay 20 "$1"; }
