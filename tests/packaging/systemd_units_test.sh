#!/bin/sh
# The daily due-service check's user units pass systemd's own checks, with
# the service starting the built motlog-cli, and run the tool's remind command.
# Usage: systemd_units_test.sh UNIT_DIR MOTLOG_CLI
set -eu
units=$1
cli=$2
command -v systemd-analyze >/dev/null ||
  { echo "FAIL: systemd-analyze is not installed (systemd): the units cannot be checked"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
grep -qx 'ExecStart=motlog-cli remind' "$units/motlog-remind.service" ||
  { echo "FAIL: the service does not run motlog-cli remind"; exit 1; }
# systemd finds motlog-cli on its own search path once it is installed; here
# the built one stands in.
sed "s|^ExecStart=motlog-cli |ExecStart=$cli |" "$units/motlog-remind.service" >"$work/motlog-remind.service"
cp "$units/motlog-remind.timer" "$work/"
XDG_RUNTIME_DIR=$work systemd-analyze verify --user --man=no \
  "$work/motlog-remind.timer" "$work/motlog-remind.service"
echo "ok: the units verify"
