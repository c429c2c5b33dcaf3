#!/bin/sh
# The user guide's vdirsyncer set-up works against a real CalDAV server: the
# configuration printed in the guide (its paths, server address and password
# command replaced by the test's own) is run against a Radicale server on
# this machine. "vdirsyncer discover" makes the two calendars there,
# "vdirsyncer metasync" copies their names without an error (twice: also
# once both sides have them), and "vdirsyncer sync" copies the program's
# appointment and task, which the server then holds under their UIDs, and
# a second sync has nothing left to do. Fails when radicale or vdirsyncer
# is missing.
# Usage: vdirsyncer_radicale_test.sh ITEMS-PROGRAM GUIDE.html
set -eu
items_program=$1
guide=$2
for tool in radicale vdirsyncer; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done
python=/usr/bin/python3
[ -x "$python" ] || python=python3

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=Asia/Kolkata
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
radicale --storage-filesystem-folder="$work/server" --server-hosts="127.0.0.1:$port" \
  --auth-type=none >"$work/radicale.log" 2>&1 &
server_pid=$!
"$python" - "$port" <<'PY'
import socket, sys, time
for _ in range(100):
    try:
        socket.create_connection(("127.0.0.1", int(sys.argv[1])), 0.2).close()
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit("the server does not answer")
PY

store="$work/data/motlog/calendar"
"$items_program" "$store" >/dev/null

# The guide's configuration, as a user copies it.
"$python" - "$guide" "$work/status/" "$store/" "http://127.0.0.1:$port/" >"$work/config.ini" <<'PY'
import html, re, sys
guide, status, store, url = sys.argv[1:]
page = open(guide, encoding="utf-8").read()
section = page[page.index('id="caldav"'):]
config = html.unescape(re.search(r"<pre><code>(.*?)</code></pre>", section, re.S).group(1))
for old, new in (('"~/.local/share/vdirsyncer/status/"', '"%s"' % status),
                 ('"~/.local/share/motlog/calendar/"', '"%s"' % store),
                 ('"https://dav.example.org/"', '"%s"' % url)):
    assert old in config, old
    config = config.replace(old, new)
config = re.sub(r"(?m)^password\.fetch = .*$", 'password = "secret"', config)
print(config)
PY
echo "== the guide's configuration"
cat "$work/config.ini"

fail=0
run() {
  echo "== vdirsyncer $*"
  if ! out=$(vdirsyncer -c "$work/config.ini" "$@" 2>&1); then
    printf "%s\n" "$out"
    echo "FAIL: vdirsyncer $* ends with an error"
    fail=1
    return
  fi
  printf "%s\n" "$out"
  case $out in
    *error:*) echo "FAIL: vdirsyncer $* reports an error"; fail=1 ;;
  esac
}
echo "== vdirsyncer discover motlog"
yes | vdirsyncer -c "$work/config.ini" discover motlog >"$work/discover.log" 2>&1 ||
  { cat "$work/discover.log"; echo "FAIL: discover"; exit 1; }
run metasync
run sync
run metasync
run sync
case $out in
  *Copying*|*Deleting*|*Updating*) echo "FAIL: the second sync still had work"; fail=1 ;;
esac

served="$work/server/collection-root/you"
for collection in appointments tasks; do
  if ! grep -qs '"D:displayname": "Motlog ' "$served/$collection/.Radicale.props"; then
    echo "FAIL: the server's $collection calendar has no name from the store"
    fail=1
  fi
  for file in "$store/$collection"/*.ics; do
    uid=$(sed -n 's/^UID:\(motlog-[0-9]*\).*/\1/p' "$file" | tr -d '\r')
    if ! grep -qs "^UID:$uid" "$served/$collection"/*.ics; then
      echo "FAIL: the server's $collection calendar does not hold $uid"
      fail=1
    fi
  done
done
exit $fail
