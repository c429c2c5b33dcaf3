#!/usr/bin/env bash
# Sets up what is missing, builds the program and the command-line tool and
# makes the Debian package build/release/motlog_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB)
echo "Install it with: sudo apt install ./$(ls build/release/motlog_*.deb | tail -n 1)" >&2
