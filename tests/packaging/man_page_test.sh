#!/bin/sh
# A manual page as man shows it: it renders without a warning from the
# formatter, under its own name, and (given the tool) names every command
# that the tool's --help lists.
# Usage: man_page_test.sh PAGE.1.gz NAME [TOOL]
set -eu
page=$1
name=$2
tool=${3-}
command -v man >/dev/null || { echo "FAIL: man is not installed (man-db): the page cannot be checked"; exit 1; }
test -f "$page" || { echo "FAIL: $page was not built"; exit 1; }

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
if [ -n "$warnings" ]; then echo "FAIL: the formatter warns:"; echo "$warnings"; exit 1; fi
text=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -b)
upper=$(echo "$name" | tr '[:lower:]' '[:upper:]')
echo "$text" | head -n 1 | grep -q "^$upper(1)" || { echo "FAIL: the header is not $upper(1)"; exit 1; }
echo "$text" | grep -q "^NAME" || { echo "FAIL: no NAME section"; exit 1; }
echo "$text" | grep -q "^ *$name  *- " || { echo "FAIL: NAME does not start with '$name - '"; exit 1; }

if [ -n "$tool" ]; then
  commands=$("$tool" --help | sed -n '/^Subcommands:/,/^$/p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
  test -n "$commands" || { echo "FAIL: $tool --help lists no commands"; exit 1; }
  described=$(echo "$text" | sed -n '/^COMMANDS/,/^[A-Z]/p')
  for command in $commands; do
    echo "$described" | grep -q "^       $command\b" ||
      { echo "FAIL: the page does not describe the command '$command' (docs/man/$name.1.in)"; exit 1; }
  done
fi
echo "ok: $name(1)"
