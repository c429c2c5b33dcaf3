#!/usr/bin/env bash
# Opens the page written for the small test log in headless Chromium and
# checks the DOM the browser built from it: the page is read as markup (not
# shown as text), both tables hold their rows, the texts that look like
# markup show as the text the user typed, and the banner's embedded pictures
# load; the charts after the tables are SVG elements with one point per
# fill-up in the economy chart; the statistics follow them. Laid out by the
# browser, no text of a chart (title, axis labels, dates, legend) runs over
# another or over a legend's colour, in miles per gallon and in L/100 km.
# Usage: page_in_chromium.sh WRITE_SAMPLE_PAGE
# Exit 77 (skipped) only when Chromium is missing and cannot be installed.
set -euo pipefail

writer=$1

browser=""
find_browser() {
  for candidate in chromium chromium-browser; do
    if command -v "$candidate" >/dev/null 2>&1; then
      browser=$(command -v "$candidate")
      return 0
    fi
  done
  return 1
}

if ! find_browser; then
  echo "Chromium is missing; installing the Debian package chromium"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo="sudo -n"; fi
  fi
  if [ "$(id -u)" -eq 0 ] || [ -n "$sudo" ]; then
    $sudo apt-get update -qq || true
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium \
      || true
  fi
  if ! find_browser; then
    echo "SKIPPED: Chromium is not installed and could not be installed (Debian package chromium)"
    exit 77
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page="$work/page.htm"
TZ=UTC "$writer" "$page"

flags=(--headless --disable-gpu --disable-background-networking --disable-component-update
       --disable-sync --no-first-run --user-data-dir="$work/profile")
# Chromium refuses to start as root inside its sandbox.
if [ "$(id -u)" -eq 0 ]; then flags+=(--no-sandbox); fi

timeout 120 "$browser" "${flags[@]}" --dump-dom "file://$page" >"$work/dom.html" 2>"$work/stderr" || {
  echo "Chromium failed:"
  cat "$work/stderr"
  exit 1
}
dom=$(cat "$work/dom.html")

failures=0
expect() {  # expect DESCRIPTION FIXED-STRING
  if ! grep -qF -- "$2" <<<"$dom"; then
    echo "FAIL: $1: the DOM lacks: $2"
    failures=$((failures + 1))
  fi
}
expect_not() {
  if grep -qF -- "$2" <<<"$dom"; then
    echo "FAIL: $1: the DOM holds: $2"
    failures=$((failures + 1))
  fi
}
count() { grep -oF -- "$1" <<<"$dom" | wc -l; }

expect_not "the page is read as markup" "&lt;html&gt;"
expect "the title" "<title>Motlog Log Report</title>"
expect "the car line" "Data Log for Tom &amp; Jerry's \"Roadster\"</font>"
expect "the fuel table's header" "<td><b>Fuel<br>Quantity</b></td>"
expect "the service table's header" "<td><b>Labor<br>Cost</b></td>"
# The banner, the fuel table, the service table and the statistics.
tables=$(count "<table")
[ "$tables" -eq 4 ] || { echo "FAIL: $tables tables, want 4"; failures=$((failures + 1)); }
# Banner row, fuel header and two fill-ups, service header and one visit,
# the statistics' heading row and fourteen figures.
rows=$(count "<tr>")
[ "$rows" -eq 21 ] || { echo "FAIL: $rows rows, want 21"; failures=$((failures + 1)); }
expect "the fill-ups' economy" "<td>1000.0</td><td>24.4 MPG"
expect "the statistics' years" "<td><b>2021</b></td><td><b>All</b></td>"
expect "a figure of the statistics" "<td><b>Total cost</b></td><td>\$145.29</td><td>\$145.29</td>"

expect "the note with markup shows as its text" "<td>Note &lt;b&gt;&amp; here</td>"
expect_not "no element is made from the note" "<b>&amp; here"
expect "the two-line note breaks inside its cell" "<td>first line<br>"
expect "the shop name" "<td>Joe's &lt;Garage&gt;</td>"
expect "the service row" "<td>Oil Change</td>"
expect "the footer link" "<a href=\"file:///usr/share/doc/motlog/user-guide.html\">Motlog support page.</a>"
expect_not "no picture is looked for beside the page" ".jpg\""

# The charts after the tables: four drawings built as SVG elements, the
# economy chart with one point for each of the two fill-ups.
svgs=$(count "<svg ")
[ "$svgs" -eq 4 ] || { echo "FAIL: $svgs charts, want 4"; failures=$((failures + 1)); }
for id in chart-economy chart-cost chart-price chart-distance; do
  expect "the chart $id" "id=\"$id\""
done
expect_not "the charts are markup, not text" "&lt;svg"
chart_points() {  # chart_points ID: the <circle> elements inside that chart
  grep -oP "<svg [^>]*id=\"$1\".*?</svg>" <<<"$dom" | grep -oF "<circle" | wc -l
}
points=$(chart_points chart-economy)
[ "$points" -eq 2 ] || { echo "FAIL: $points points in the economy chart, want 2"; failures=$((failures + 1)); }
prices=$(chart_points chart-price)
[ "$prices" -eq 2 ] || { echo "FAIL: $prices points in the price chart, want 2"; failures=$((failures + 1)); }
expect "the moving average" "<polyline class=\"average\""

# The banner's two pictures are embedded: the browser decodes both.
grep -oE 'src="data:image/svg\+xml,[^"]*"' <<<"$dom" >"$work/pictures" || true
pictures=$(wc -l <"$work/pictures")
[ "$pictures" -eq 2 ] || { echo "FAIL: $pictures embedded pictures, want 2"; failures=$((failures + 1)); }
{
  echo '<html><body><script>let left = 2, seen = [];'
  echo 'function done(i, w) { seen[i] = w; if (--left == 0) document.body.dataset.widths = seen.join(","); }'
  echo '</script>'
  i=0
  while read -r src; do
    echo "<img $src onload=\"done($i, this.naturalWidth)\" onerror=\"done($i, 0)\">"
    i=$((i + 1))
  done <"$work/pictures"
  echo '</body></html>'
} >"$work/pictures.html"
timeout 120 "$browser" "${flags[@]}" --virtual-time-budget=5000 --dump-dom "file://$work/pictures.html" \
  >"$work/pictures-dom.html" 2>"$work/stderr" || true
if ! grep -qF 'data-widths="64,64"' "$work/pictures-dom.html"; then
  echo "FAIL: the embedded pictures do not both load at 64 pixels:"
  grep -oE 'data-widths="[^"]*"' "$work/pictures-dom.html" || echo "(no result)"
  failures=$((failures + 1))
fi

# The texts of each chart as the browser lays them out: any two whose boxes
# meet are named. The page is UTF-16: the script goes in as UTF-16 too.
chart_overlaps() {  # chart_overlaps PAGE: "none", or the texts that meet
  python3 - "$1" "$work/laid-out.htm" <<'PY'
import sys
script = '''<script>
const met = [];
for (const svg of document.querySelectorAll('svg[id^="chart-"]')) {
  const items = [...svg.querySelectorAll('text'), ...svg.querySelectorAll('rect[width="10"]')];
  const named = e => e.tagName == 'text' ? 'the text ' + e.textContent : 'a legend colour';
  for (let i = 0; i < items.length; ++i) {
    for (let j = i + 1; j < items.length; ++j) {
      const a = items[i].getBoundingClientRect(), b = items[j].getBoundingClientRect();
      if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5) {
        met.push(svg.id + ': ' + named(items[i]) + ' and ' + named(items[j]));
      }
    }
  }
}
document.body.dataset.overlaps = met.length ? met.join('; ') : 'none';
</script></body>'''
page = open(sys.argv[1], 'rb').read().decode('utf-16')
assert page.count('</body>') == 1
open(sys.argv[2], 'wb').write(page.replace('</body>', script).encode('utf-16'))
PY
  timeout 120 "$browser" "${flags[@]}" --virtual-time-budget=5000 --dump-dom "file://$work/laid-out.htm" \
    2>"$work/stderr" | grep -oP 'data-overlaps="\K[^"]*' || echo "(no result)"
}
for form in "" metric; do
  TZ=UTC "$writer" "$work/charts.htm" $form
  overlaps=$(chart_overlaps "$work/charts.htm")
  if [ "$overlaps" != none ]; then
    echo "FAIL: texts of the charts run into each other${form:+ ($form)}: $overlaps"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "--- DOM ---"
  cat "$work/dom.html"
  exit 1
fi
echo "The page opens in Chromium with both tables, their rows, the literal note and the charts."
