#!/bin/sh
# Real calendar clients read the store: in two zones far from UTC, the
# program's operations write a service appointment (next service on
# 2031-06-20 at 23:30 local time) and a due-service task (made at 2031-06-10
# 03:00 UTC) into a fresh store. khal must list the appointment as a whole
# day on its local date and no other, with its alarm; todoman must list the
# task due on the local date it was made; python3-icalendar must read both
# alarms (none before the item was made), the appointment's day and the
# task's due date. Then the user works in the clients: todoman marks the task
# done, and the appointment is moved to 10:00 the next day in the user's zone
# (as a client writes it, with a TZID); the visit is edited in the program.
# khal must then list exactly one appointment, at 10:00 on the day the user
# chose, and todoman the task still done, both under the UIDs they had.
# Installs what is missing; fails when it cannot.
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
    echo "FAIL: cannot install$missing"
    exit 1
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
for case in "America/Los_Angeles 2031-06-09" "Asia/Kolkata 2031-06-10"; do
  zone=${case% *}
  due=${case#* }
  export TZ="$zone"
  store="$work/$(echo "$zone" | tr / _)"
  echo "== $zone"
  made=$("$items_program" "$store/calendar")
  appointment_oid=$(echo "$made" | sed -n 's/^appointment //p')
  task_oid=$(echo "$made" | sed -n 's/^task //p')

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
    *"2031-06-20 - $subject "*) ;;
    *) echo "FAIL: khal does not list the appointment as a whole day on its date"; fail=1 ;;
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
def alarm(item):
    alarms = item.walk("VALARM")
    assert len(alarms) == 1, alarms
    assert str(alarms[0]["ACTION"]) == "DISPLAY", alarms[0]
    assert str(alarms[0]["DESCRIPTION"]) == "Acme Roadster: Oil Change"
    return alarms[0]["TRIGGER"]
made = datetime.datetime(2031, 6, 10, 3, 0, tzinfo=datetime.timezone.utc)
event = only("appointments", "VEVENT")
day = datetime.date(2031, 6, 20)
assert event["DTSTART"].dt == day and event["DTEND"].dt == day + datetime.timedelta(days=1), event
trigger = alarm(event)
assert trigger.dt == datetime.timedelta(days=-1), trigger.dt
assert trigger.params.get("RELATED", "START") == "START", trigger.params
task = only("tasks", "VTODO")
assert task["DUE"].dt == due and not isinstance(task["DUE"].dt, datetime.datetime), task["DUE"]
# Due today, a day's lead would reach back before the task was made.
trigger = alarm(task)
assert trigger.dt == made, trigger.dt
print("python3-icalendar: a whole day, alarm one day before it; task due", due,
      "with its alarm when it was made")
PY
    echo "FAIL: the items are not what python3-icalendar expects"
    fail=1
  fi

  # The user at work in the clients, then an edit of the visit in the program.
  uids_before=$(cat "$store"/calendar/*/*.ics | grep '^UID:' | sort)
  "$todo_client" --config "$store/todoman.py" done 1 >/dev/null
  event_file=$(ls "$store"/calendar/appointments/*.ics)
  sed -i -e "s|^DTSTART;VALUE=DATE:20310620|DTSTART;TZID=$zone:20310621T100000|" \
    -e "s|^DTEND;VALUE=DATE:20310621|DTEND;TZID=$zone:20310621T110000|" "$event_file"
  "$items_program" "$store/calendar" edit "$appointment_oid" "$task_oid" >/dev/null
  listed=$(khal -c "$store/khal.conf" list --format "$format" 2031-06-19 4d)
  printf "khal after the edit:\n%s\n" "$listed"
  case $listed in
    *"2031-06-21 10:00-11:00 $subject "*) ;;
    *) echo "FAIL: khal does not list the appointment at the user's 10:00"; fail=1 ;;
  esac
  if [ "$(echo "$listed" | grep -c "$subject")" -ne 1 ]; then
    echo "FAIL: khal lists the appointment other than once"
    fail=1
  fi
  tasks=$("$todo_client" --config "$store/todoman.py" --porcelain list --status ANY)
  printf "todoman after the edit:\n%s\n" "$tasks"
  case $tasks in
    *'"completed": true,'*'torque 25 Nm'*) ;;
    *) echo "FAIL: todoman does not show the task done with the edited note"; fail=1 ;;
  esac
  if [ "$(echo "$tasks" | grep -c '"summary"')" -ne 1 ]; then
    echo "FAIL: todoman lists other than one task"
    fail=1
  fi
  uids_after=$(cat "$store"/calendar/*/*.ics | grep '^UID:' | sort)
  if [ "$uids_before" != "$uids_after" ]; then
    echo "FAIL: the items changed their UIDs: $uids_before / $uids_after"
    fail=1
  fi
done
exit $fail
