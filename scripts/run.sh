#!/usr/bin/env bash
# Sets up what is missing, builds the program and the command-line tool (no
# tests, no benchmarks) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/app/motlog
echo "Motlog is built: next time start $PWD/$program directly" \
     "(and $PWD/build/release/cli/motlog-cli), or run scripts/run.sh again after a change." >&2
exec "$program" "$@"
