#!/bin/sh
# Real calendar clients read the store: the program's operations write a
# service appointment and a due-service task into a fresh store, then khal
# must list the appointment on its date and todoman the task, each under its
# subject. Installs khal and todoman when they are missing; skips (77) when
# they cannot be installed.
# Usage: real_clients_test.sh ITEMS-PROGRAM
set -eu
items_program=$1
subject="Acme Roadster: Oil Change"

todo_client=$(command -v todoman || command -v todo || true)
missing=""
command -v khal >/dev/null 2>&1 || missing="$missing khal"
[ -n "$todo_client" ] || missing="$missing todoman"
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
  XDG_CACHE_HOME="$work/cache" TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

"$items_program" "$work/calendar"

cat >"$work/khal.conf" <<CONF
[calendars]
[[motlog]]
path = $work/calendar/appointments
type = calendar

[locale]
local_timezone = UTC
default_timezone = UTC
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M

[sqlite]
path = $work/khal.db
CONF

cat >"$work/todoman.py" <<CONF
path = "$work/calendar/tasks"
cache_path = "$work/todoman.sqlite3"
date_format = "%Y-%m-%d"
time_format = "%H:%M"
default_list = "tasks"
CONF

fail=0
on_day=$(khal -c "$work/khal.conf" list --format "{start-date} {start-time} {title}" 2031-06-20 1d)
printf "khal on 2031-06-20:\n%s\n" "$on_day"
case $on_day in
  *"2031-06-20 09:00 $subject"*) ;;
  *) echo "FAIL: khal does not list the appointment on its date"; fail=1 ;;
esac
day_before=$(khal -c "$work/khal.conf" list --format "{title}" 2031-06-19 1d)
case $day_before in
  *"$subject"*) echo "FAIL: khal lists the appointment on another day"; fail=1 ;;
esac

tasks=$("$todo_client" --config "$work/todoman.py" --porcelain list)
printf "todoman:\n%s\n" "$tasks"
case $tasks in
  *"\"summary\": \"$subject\""*) ;;
  *) echo "FAIL: todoman does not list the task"; fail=1 ;;
esac
exit $fail
