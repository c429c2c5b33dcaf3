#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/app/motlog ]; then
  exec build/release/app/motlog "$@"
fi
# Until the windows are built: the summary of the sample profile.
exec build/release/cli/motlog-cli summary samples/Roadster.cmr
