#!/usr/bin/env bash
# Sets up what is missing, builds with warnings as errors and runs every test:
# the optimised build, the sanitizer build, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Test-only tools: a virtual display, a browser, two calendar clients, clang's fuzzer,
# the desktop's file-type and AppStream tools, and the Debian package tools.
scripts/setup.sh clang libclang-rt-14-dev xvfb xauth xdotool chromium khal todoman desktop-file-utils \
  appstream shared-mime-info xdg-utils libglib2.0-bin file man-db dpkg-dev lintian

jobs=$(nproc)
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
# The benchmarks once, at their smallest sizes, so that they keep building and running.
build/ci/bench/motlog_bench --benchmark_filter='/1000$|/3000' --benchmark_min_time=0.001 >/dev/null

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in profile_reader history_reader calendar_item; do
  corpus=$(mktemp -d)
  if [ "$target" = calendar_item ]; then
    cp fuzz/seeds/*.ics "$corpus"/
  else
    cp tests/data/*.cmr tests/data/*.crd samples/*.cmr "$corpus"/
  fi
  echo "Fuzzing $target for 30 seconds"
  build/fuzz/fuzz/fuzz_$target -max_total_time=30 -rss_limit_mb=1024 -malloc_limit_mb=512 \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 5
  rm -rf "$corpus"
done
echo "All tests passed."
