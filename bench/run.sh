#!/usr/bin/env bash
# shellcheck disable=SC2034 # the commands are arrays that compare takes by name
# Measures folimor against the least its work needs: a Release build converts generated books
# headless and is timed against a C program that only copies each source to its page (one syncfs
# at the end), alternating, warm cache.  Prints one table row per scenario with its target, saves
# the table to build-release/performance.md and draws the scaling chart.
#
#   bench/run.sh [--quick] [--with-100k]
#     --quick      small books and files, for trying the script out
#     --with-100k  also converts a book of 100,000 chapters (about 1.2 GB) named as one folder
#
# Exit status: 0 when every target is met, 1 when a run failed or a target was missed.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0 with100k=0
for option in "$@"; do
  case "$option" in
    --quick) quick=1 ;;
    --with-100k) with100k=1 ;;
    *) sed -n '8,10p' "$0" >&2 && exit 2 ;;
  esac
done

source bench/book_generator.sh
source bench/timing.sh

# What the benchmark needs beyond the build: peak memory from GNU time, the chart from gnuplot.
scripts/install-deps.sh time gnuplot-nox

build=$PWD/build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target folimor floor bare_qt drop_driver -j "$(nproc)" >/dev/null

if [ "$quick" = 1 ]; then
  books=(10 100 1000) huge_bytes=$((16 << 20)) rule_count=10000 runs=3
  chart=$build/performance-scaling.svg
else
  books=(100 1000 10000) huge_bytes=$((256 << 20)) rule_count=100000 runs=5
  chart=$PWD/docs/performance-scaling.svg
fi
large_book=$((books[2] * 10))
chapter_bytes=12288

BENCH_WORK=$(mktemp -d "${TMPDIR:-/tmp}/folimor-bench.XXXXXX")
trap 'rm -rf "$BENCH_WORK"' EXIT
BENCH_TABLE=$build/performance.md
MISSED_TARGETS=0
chart_data=$BENCH_WORK/scaling.dat

# Headless, as a user's batch run without a display; the bare Qt program gets the same platform.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

# Fewer runs where one run takes long.
runs_for() { if [ "$1" -ge 10000 ]; then echo 3; else echo "$runs"; fi; }

floor=$build/bench/floor
program=$build/folimor

# A book of `count` chapters with its own program folder; sets BOOK and PROGRAM.
prepare_book() {
  BOOK=$BENCH_WORK/book-$1 PROGRAM=$BENCH_WORK/program-$1/folimor
  write_book "$BOOK" "$1" "$chapter_bytes"
  make_program_folder "$(dirname "$PROGRAM")" "$program"
}

book_scenario() {
  local count=$1 target=$2
  prepare_book "$count"
  local sources=("$BOOK"/*.txt)
  local folimor=("$PROGRAM" "${sources[@]}") copy=("$floor" "${sources[@]}")
  compare "$(runs_for "$count")" folimor copy check_pages "$BOOK" "$count"
  add_comparison_row "$(grouped "$count") chapters" "$count" "$(source_bytes "$BOOK")" floor \
    "$target"
  echo "$count $A_SECONDS $B_SECONDS" >>"$chart_data"
  BOOK_SECONDS=$A_SECONDS
}

# The last book again, against the floor that also puts each page in place by a rename, as
# folimor must to keep every page whole: what folimor's own work costs beyond that guarantee.
book_by_rename_scenario() {
  local count=$1
  local sources=("$BOOK"/*.txt)
  local folimor=("$PROGRAM" "${sources[@]}") copy=("$floor" --by-rename "${sources[@]}")
  compare "$(runs_for "$count")" folimor copy check_pages "$BOOK" "$count"
  add_comparison_row "$(grouped "$count") chapters" "$count" "$(source_bytes "$BOOK")" \
    "floor by rename" -
}

drop_scenario() {
  local count=$1
  rm -f "$BOOK"/*.html
  local drop=("$build/bench/drop_driver" "$PROGRAM" "$BOOK") batch=("$PROGRAM" "$BOOK"/*.txt)
  A_REPORTS_SECONDS=1 compare "$(runs_for "$count")" drop batch check_pages "$BOOK" "$count"
  add_comparison_row "drop of $(grouped "$count") files" "$count" "$(source_bytes "$BOOK")" \
    "batch run" 1.2
}

# The last book in 青空文庫's notation, against the same book without a notation.
notation_scenario() {
  local count=$1 folder=$BENCH_WORK/program-$1-aozora
  make_program_folder "$folder" "$program"
  printf 'Notation=1\r\n' >>"$folder/folimor.ini"
  local sources=("$BOOK"/*.txt)
  local aozora=("$folder/folimor" "${sources[@]}") none=("$PROGRAM" "${sources[@]}")
  compare "$(runs_for "$count")" aozora none check_pages "$BOOK" "$count"
  add_comparison_row "$(grouped "$count") chapters, 青空文庫" "$count" "$(source_bytes "$BOOK")" \
    "no notation" 1.2
}

# A program folder like the last book's, that makes the contents page; sets CONTENTS_PROGRAM.
make_contents_program() {
  local folder=$BENCH_WORK/program-$1-contents
  make_program_folder "$folder" "$program"
  printf 'MakeContents=1\r\n' >>"$folder/folimor.ini"
  CONTENTS_PROGRAM=$folder/folimor
}

# The last book converted with its contents page, against the same run without it: what reading
# each chapter's title and writing the page cost.
contents_scenario() {
  local count=$1
  make_contents_program "$count"
  local sources=("$BOOK"/*.txt)
  local contents=("$CONTENTS_PROGRAM" "${sources[@]}") none=("$PROGRAM" "${sources[@]}")
  compare "$(runs_for "$count")" contents none check_contents_page "$BOOK" "$count"
  add_comparison_row "$(grouped "$count") chapters, contents page" "$count" \
    "$(source_bytes "$BOOK")" "no contents page" 1.1
}

# A new chapter added to the last book and converted alone, its contents page rewritten with the
# titles of all the chapters, against converting the whole book.
new_chapter_scenario() {
  local count=$1 new
  new=$BOOK/$(printf 'chapter%06d.txt' $((count + 1)))
  cp "$BOOK/$(printf 'chapter%06d.txt' "$count")" "$new"
  local sources=("$BOOK"/*.txt)
  local one=("$CONTENTS_PROGRAM" "$new") all=("$CONTENTS_PROGRAM" "${sources[@]}")
  compare "$(runs_for "$count")" one all check_contents_page "$BOOK" $((count + 1))
  add_comparison_row "one new chapter, contents page" 1 "$(stat -c %s "$new")" \
    "all $(grouped $((count + 1))) chapters" 0.1
  rm "$new" "${new%.txt}.html" "$BOOK/index.html"
}

# The last book's chapters in Shift_JIS, converted under a UTF-8 locale, against the same chapters
# in UTF-8: what finding the character set and converting each chapter cost.
shift_jis_scenario() {
  local count=$1 sjis=$BENCH_WORK/book-$1-shift-jis utf8=$BENCH_WORK/book-$1-utf-8
  BOOK_CHARSET=SHIFT_JIS write_book "$sjis" "$count" "$chapter_bytes"
  BOOK_CHARSET=UTF-8 write_book "$utf8" "$count" "$chapter_bytes"
  local sjis_sources=("$sjis"/*.txt) utf8_sources=("$utf8"/*.txt)
  local shift_jis=(env LC_ALL=C.UTF-8 "$PROGRAM" "${sjis_sources[@]}")
  local utf_8=(env LC_ALL=C.UTF-8 "$PROGRAM" "${utf8_sources[@]}")
  compare "$(runs_for "$count")" shift_jis utf_8 check_utf8_pages "$sjis" "$count"
  add_comparison_row "$(grouped "$count") chapters, Shift_JIS" "$count" "$(source_bytes "$sjis")" \
    "the same in UTF-8" -
  rm -r "$sjis" "$utf8"
}

folder_scenario() {
  local count=$1 smaller_seconds=$2 smaller_count=$3
  prepare_book "$count"
  local folimor=("$PROGRAM" "$BOOK") copy=("$floor" "$BOOK")
  compare "$(runs_for "$count")" folimor copy check_pages "$BOOK" "$count"
  local name bytes
  name="$(grouped "$count") chapters, one folder" bytes=$(source_bytes "$BOOK")
  add_comparison_row "$name" "$count" "$bytes" floor -
  add_row "$name" "$count" "$bytes" "$A_SECONDS" \
    "$A_PEAK_KB" "$(grouped "$smaller_count") chapters, $(shown_seconds "$smaller_seconds")" \
    "$(ratio "$A_SECONDS" "$smaller_seconds")" 11
  echo "$count $A_SECONDS $B_SECONDS" >>"$chart_data"
}

huge_source_scenario() {
  local bytes=$1 folder=$BENCH_WORK/huge
  write_huge_source "$folder/chapter000001.txt" "$bytes"
  make_program_folder "$BENCH_WORK/program-huge" "$program"
  local folimor=("$BENCH_WORK/program-huge/folimor" "$folder/chapter000001.txt")
  local copy=("$floor" "$folder/chapter000001.txt")
  compare 3 folimor copy check_pages "$folder" 1
  local name actual
  actual=$(source_bytes "$folder")
  name="one $((actual >> 20)) MiB source"
  add_comparison_row "$name" 1 "$actual" floor 3
  add_row "$name, memory" 1 "$actual" "$A_SECONDS" "$A_PEAK_KB" "source size" \
    "$(ratio "$((A_PEAK_KB * 1024))" "$actual")" 2
  rm -r "$folder"
}

start_up_scenario() {
  prepare_book 1
  local folimor=("$PROGRAM" "$BOOK/chapter000001.txt") bare=("$build/bench/bare_qt")
  compare "$runs" folimor bare check_pages "$BOOK" 1
  add_comparison_row "one-file run" 1 "$(source_bytes "$BOOK")" "bare Qt start" 2
}

# Uses the one-chapter book of the start-up scenario.
rules_scenario() {
  local count=$1 order
  for order in sorted reverse; do
    make_program_folder "$BENCH_WORK/rules-$order" "$program" \
      write_rule_settings "$count" "$order"
  done
  local reverse=("$BENCH_WORK/rules-reverse/folimor" "$BOOK/chapter000001.txt")
  local sorted=("$BENCH_WORK/rules-sorted/folimor" "$BOOK/chapter000001.txt")
  compare "$runs" reverse sorted check_pages "$BOOK" 1
  add_comparison_row "$(grouped "$count") rules, reverse order" 1 "$(source_bytes "$BOOK")" \
    "sorted order" 2
}

table_header | tee "$BENCH_TABLE"
start_up_scenario
rules_scenario "$rule_count"
book_scenario "${books[0]}" -
book_scenario "${books[1]}" -
book_scenario "${books[2]}" 1.5
book_by_rename_scenario "${books[2]}"
drop_scenario "${books[2]}"
notation_scenario "${books[2]}"
contents_scenario "${books[2]}"
new_chapter_scenario "${books[2]}"
shift_jis_scenario "${books[2]}"
large_seconds=$BOOK_SECONDS
huge_source_scenario "$huge_bytes"
if [ "$with100k" = 1 ]; then
  rm -rf "$BENCH_WORK"/book-* "$BENCH_WORK"/program-*
  folder_scenario "$large_book" "$large_seconds" "${books[2]}"
fi

gnuplot -e "data='$chart_data'; output='$chart'" bench/scaling_chart.gnuplot
echo
echo "Table: $BENCH_TABLE; chart: $chart"
if [ "$MISSED_TARGETS" -gt 0 ]; then
  echo "$MISSED_TARGETS target(s) missed" >&2
  exit 1
fi
