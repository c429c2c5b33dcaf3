#!/bin/sh
# Real calendar clients read the store: in two zones far from UTC, the
# program's operations write a service appointment (2031-06-20 at 23:30 local
# time) and a due-service task (made at 2031-06-10 03:00 UTC) into a fresh
# store. khal must list the appointment on its local date and no other, with
# its alarm; todoman must list the task due on the local date it was made;
# python3-icalendar must read both alarms, the appointment's length and the
# task's due date. Installs what is missing; skips (77) when it cannot.
# Usage: real_clients_test.sh ITEMS-PROGRAM
set -eu
items_program=$1
subject="Acme Roadster: Oil Change"

todo_client=$(command -v todoman || command -v todo || true)
# Debian's own Python, which the packaged modules belong to.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
missing=""
command -v khal >/dev/null 2>&1 || missing="$missing khal"
[ -n "$todo_client" ] || missing="$missing todoman"
"$python" -c "import icalendar" 2>/dev/null || missing="$missing python3-icalendar"
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo -n"
  echo "Installing:$missing"
  # shellcheck disable=SC2086 # the package names are words
  if ! { $sudo apt-get install -y -qq --no-install-recommends $missing ||
    { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends $missing; }; }; then
    echo "SKIPPED: cannot install$missing"
    exit 77
  fi
  todo_client=$(command -v todoman || command -v todo)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Keep both clients away from the user's own configuration and caches.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

fail=0
# zone, then the local date on which the task made at 2031-06-10 03:00 UTC is due
for case in "America/New_York 2031-06-09" "Asia/Kolkata 2031-06-10"; do
  zone=${case% *}
  due=${case#* }
  export TZ="$zone"
  store="$work/$(echo "$zone" | tr / _)"
  echo "== $zone"
  "$items_program" "$store/calendar"

  cat >"$store/khal.conf" <<CONF
[calendars]
[[motlog]]
path = $store/calendar/appointments
type = calendar

[locale]
local_timezone = $zone
default_timezone = $zone
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M

[sqlite]
path = $store/khal.db
CONF

  cat >"$store/todoman.py" <<CONF
path = "$store/calendar/tasks"
cache_path = "$store/todoman.sqlite3"
date_format = "%Y-%m-%d"
time_format = "%H:%M"
default_list = "tasks"
CONF

  format="{start-date} {start-time}-{end-time} {title}{alarm-symbol}"
  on_day=$(khal -c "$store/khal.conf" list --format "$format" 2031-06-20 1d)
  printf "khal on 2031-06-20:\n%s\n" "$on_day"
  case $on_day in
    *"2031-06-20 23:30-23:30 $subject "*) ;;
    *) echo "FAIL: khal does not list the appointment at 23:30 on its date"; fail=1 ;;
  esac
  case $on_day in
    *"$subject ⏰"* | *"$subject (A)"*) ;;
    *) echo "FAIL: khal shows no alarm for the appointment"; fail=1 ;;
  esac
  for other in 2031-06-19 2031-06-21; do
    case $(khal -c "$store/khal.conf" list --format "{title}" "$other" 1d) in
      *"$subject"*) echo "FAIL: khal also lists the appointment on $other"; fail=1 ;;
    esac
  done

  tasks=$("$todo_client" --config "$store/todoman.py" --porcelain list)
  printf "todoman:\n%s\n" "$tasks"
  due_at=$(date -d "$due 00:00" +%s)
  case $tasks in
    *"\"summary\": \"$subject\""*) ;;
    *) echo "FAIL: todoman does not list the task"; fail=1 ;;
  esac
  case $tasks in
    *"\"due\": $due_at,"*) ;;
    *) echo "FAIL: todoman does not show the task due on $due"; fail=1 ;;
  esac

  if ! "$python" - "$store/calendar" "$due" <<'PY'; then
import datetime, glob, sys
import icalendar

root, due = sys.argv[1], datetime.date.fromisoformat(sys.argv[2])
def only(folder, kind):
    files = glob.glob(f"{root}/{folder}/*.ics")
    assert len(files) == 1, files
    with open(files[0], "rb") as f:
        items = [c for c in icalendar.Calendar.from_ical(f.read()).walk(kind)]
    assert len(items) == 1, items
    return items[0]
def alarm(item, related):
    alarms = item.walk("VALARM")
    assert len(alarms) == 1, alarms
    assert str(alarms[0]["ACTION"]) == "DISPLAY", alarms[0]
    trigger = alarms[0]["TRIGGER"]
    assert trigger.dt == datetime.timedelta(days=-1), trigger.dt
    assert trigger.params.get("RELATED", "START") == related, trigger.params
    assert str(alarms[0]["DESCRIPTION"]) == "Acme Roadster: Oil Change"
event = only("appointments", "VEVENT")
assert event["DURATION"].dt == datetime.timedelta(0), event["DURATION"]
alarm(event, "START")
task = only("tasks", "VTODO")
assert task["DUE"].dt == due and not isinstance(task["DUE"].dt, datetime.datetime), task["DUE"]
alarm(task, "END")
print("python3-icalendar: alarms one day before, no length, task due", due)
PY
    echo "FAIL: the items are not what python3-icalendar expects"
    fail=1
  fi
done
exit $fail
