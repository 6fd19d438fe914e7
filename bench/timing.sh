# shellcheck shell=bash
# Timed runs, medians and the result table.  Sourced by bench/run.sh, which sets BENCH_WORK (a
# scratch folder) and BENCH_TABLE (the file the table rows are appended to).

# time_once COMMAND...: runs COMMAND, its output kept in $BENCH_WORK/out and err; sets
# LAST_SECONDS (wall time) and LAST_PEAK_KB (peak resident memory).  A failing command ends the
# benchmark.
time_once() {
  local start end
  start=$(date +%s%N)
  if ! /usr/bin/time -f %M -o "$BENCH_WORK/peak" "$@" >"$BENCH_WORK/out" 2>"$BENCH_WORK/err"; then
    echo "bench: this command failed: ${*:0:3} ..." >&2
    tail -n 20 "$BENCH_WORK/err" >&2
    exit 1
  fi
  end=$(date +%s%N)
  LAST_SECONDS=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }')
  LAST_PEAK_KB=$(tail -n 1 "$BENCH_WORK/peak")
}

# The median of the numbers given as arguments.
median() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 }
      END { printf "%.4f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare RUNS A B [CHECK...]: runs the commands held in the arrays named A and B alternately,
# after one untimed warm-up of each (CHECK, when given, runs after A's warm-up to make sure A did
# its work), then RUNS timed runs of each.  Sets A_SECONDS and B_SECONDS (medians), A_PEAK_KB and
# B_PEAK_KB (the highest peaks).  With A_REPORTS_SECONDS=1, A's time is the last line it prints
# rather than its wall time.
compare() {
  local runs=$1 run
  local -n commandA=$2 commandB=$3
  shift 3
  local timesA=() timesB=()
  A_PEAK_KB=0 B_PEAK_KB=0
  time_once "${commandA[@]}"
  if [ $# -gt 0 ]; then "$@"; fi
  time_once "${commandB[@]}"
  for ((run = 0; run < runs; ++run)); do
    time_once "${commandA[@]}"
    if [ "${A_REPORTS_SECONDS:-0}" = 1 ]; then LAST_SECONDS=$(tail -n 1 "$BENCH_WORK/out"); fi
    timesA+=("$LAST_SECONDS")
    A_PEAK_KB=$((LAST_PEAK_KB > A_PEAK_KB ? LAST_PEAK_KB : A_PEAK_KB))
    time_once "${commandB[@]}"
    timesB+=("$LAST_SECONDS")
    B_PEAK_KB=$((LAST_PEAK_KB > B_PEAK_KB ? LAST_PEAK_KB : B_PEAK_KB))
  done
  A_SECONDS=$(median "${timesA[@]}")
  B_SECONDS=$(median "${timesB[@]}")
}

# check_pages FOLDER COUNT: ends the benchmark unless FOLDER holds COUNT pages written by folimor
# (an HTML page, not a copy of its source), besides its contents page.
check_pages() {
  local folder=$1 count=$2 made
  made=$(find "$folder" -maxdepth 1 -name '*.html' ! -name index.html \
    -exec grep -l -m 1 '<!DOCTYPE html>' {} + | wc -l)
  if [ "$made" -ne "$count" ]; then
    echo "bench: folimor made $made of the $count pages in $folder" >&2
    exit 1
  fi
}

# check_utf8_pages FOLDER COUNT: check_pages, and the first page must be valid UTF-8.
check_utf8_pages() {
  check_pages "$@"
  if ! iconv -f UTF-8 -t UTF-8 "$1/chapter000001.html" >/dev/null; then
    echo "bench: $1/chapter000001.html is not valid UTF-8" >&2
    exit 1
  fi
}

# check_contents_page FOLDER COUNT: check_pages, and FOLDER's index.html must be the contents page
# folimor writes, listing COUNT chapters.
check_contents_page() {
  check_pages "$@"
  local listed
  listed=$(grep -c '^<a href="chapter[0-9]*\.html">.*</a><BR>' "$1/index.html" || true)
  if ! head -n 1 "$1/index.html" | grep -q '^<!-- folimor: generated contents page -->' ||
    [ "$listed" -ne "$2" ]; then
    echo "bench: $1/index.html is not a contents page listing $2 chapters" >&2
    exit 1
  fi
}

# The bytes of the .txt files directly inside a folder.
source_bytes() {
  find "$1" -maxdepth 1 -name '*.txt' -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s }'
}

table_header() {
  printf '| scenario | folimor (s) | files/s | MB/s | peak MiB | against | ratio | target | met |\n'
  printf '|---|---:|---:|---:|---:|---|---:|---|---|\n'
}

# add_row SCENARIO FILES BYTES SECONDS PEAK_KB AGAINST RATIO TARGET: appends one row to the table
# and prints it; TARGET is the highest ratio that meets it, or "-" for none.  A missed target is
# counted in MISSED_TARGETS.
add_row() {
  local row
  row=$(awk -v scenario="$1" -v files="$2" -v bytes="$3" -v seconds="$4" -v peak="$5" \
    -v against="$6" -v ratio="$7" -v target="$8" 'BEGIN {
      met = target == "-" ? "-" : (ratio + 0 <= target + 0 ? "yes" : "NO")
      shown = target == "-" ? "-" : "<= " target "x"
      rate = files / seconds
      format = "| %s | %.3f | " (rate < 10 ? "%.2f" : "%.0f")
      format = format " | %.1f | %.0f | %s | %.2fx | %s | %s |"
      printf format,
        scenario, seconds, rate, bytes / seconds / 1e6, peak / 1024, against, ratio, shown, met
    }')
  echo "$row" | tee -a "$BENCH_TABLE"
  case "$row" in *"| NO |") MISSED_TARGETS=$((MISSED_TARGETS + 1)) ;; esac
}

# Seconds as the table shows them.
shown_seconds() { printf '%.3f s' "$1"; }

# add_comparison_row SCENARIO FILES BYTES BASELINE TARGET: the row of the last compare, A against
# B, B being named BASELINE.
add_comparison_row() {
  add_row "$1" "$2" "$3" "$A_SECONDS" "$A_PEAK_KB" "$4, $(shown_seconds "$B_SECONDS")" \
    "$(ratio "$A_SECONDS" "$B_SECONDS")" "$5"
}

# The ratio of two numbers, for add_row.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / b }'; }

# A count with its thousands grouped: 10000 -> 10,000.
grouped() { echo "$1" | sed -e ':a' -e 's/\B[0-9]\{3\}\>/,&/' -e 'ta'; }
