#!/usr/bin/env bash
# Sets up what is missing, builds with warnings as errors and runs every test:
# the optimised build, the sanitizer build, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Test-only tools: a virtual display, a browser, two calendar clients, a CalDAV server and its sync tool, clang's fuzzer,
# the desktop's file-type and AppStream tools, the Debian package tools, systemd's
# unit checker, and a screenshot of the real window read back by OCR. A test
# that finds its tool missing fails: it cannot check.
scripts/setup.sh clang libclang-rt-14-dev xvfb xauth xdotool chromium khal todoman python3 python3-icalendar radicale vdirsyncer desktop-file-utils \
  appstream libxml2-utils shared-mime-info xdg-utils libglib2.0-bin file man-db dpkg-dev lintian \
  x11-apps netpbm tesseract-ocr systemd

jobs=$(nproc)
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
# The import's memory tool once on a small file of each format.
peak=$(mktemp -d)
for format in motlog fuelio fuelly lubelogger; do
  build/ci/bench/motlog-importpeak write "$format" 1000 "$peak/$format.csv"
  build/ci/bench/motlog-importpeak read "$peak/$format.csv" >/dev/null
done
rm -r "$peak"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
# A finding fails the run with the fuzzer's whole report; the input that
# found it stays in build/fuzz/findings for the reproduction the report shows.
findings=build/fuzz/findings
mkdir -p "$findings"
for target in profile_reader history_reader calendar_item import_reader; do
  corpus=$(mktemp -d)
  if [ "$target" = calendar_item ]; then
    cp fuzz/seeds/*.ics "$corpus"/
  elif [ "$target" = import_reader ]; then
    cp tests/data/import/*.csv "$corpus"/
  else
    cp tests/data/*.cmr tests/data/*.crd samples/*.cmr "$corpus"/
  fi
  cp tests/data/fuzz/"$target"/* "$corpus"/ 2>/dev/null || true
  report="$findings/$target.log"
  rm -f "$findings/$target"-*
  echo "Fuzzing $target for 30 seconds"
  if ! build/fuzz/fuzz/fuzz_$target -max_total_time=30 -rss_limit_mb=1024 -malloc_limit_mb=512 \
      -print_final_stats=1 -artifact_prefix="$findings/$target-" "$corpus" >"$report" 2>&1; then
    cat "$report"
    echo "fuzz_$target found a fault. Reproduce it with:" >&2
    for input in "$findings/$target"-*; do
      [ -e "$input" ] && echo "  build/fuzz/fuzz/fuzz_$target $input" >&2
    done
    rm -rf "$corpus"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$report"
  rm -rf "$corpus"
done
echo "All tests passed."
