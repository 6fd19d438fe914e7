#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for SECONDS (default 60),
# starting from its seed corpus in fuzz/corpus/<target>/.  The corpus each run grows is kept in
# build-fuzz/corpus/ for the next run.  Stops at the first target that finds a fault, with the
# fuzzer's report and the input that did it (build-fuzz/crashes/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DFOLIMOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null
if ! cmake --build build-fuzz -j "$(nproc)" >build-fuzz/build.log 2>&1; then
  cat build-fuzz/build.log
  exit 1
fi

mkdir -p build-fuzz/crashes
for source in fuzz/*_fuzzer.cpp; do
  target="$(basename "$source" .cpp)"
  corpus="build-fuzz/corpus/$target"
  log="build-fuzz/$target.log"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus/"
  if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix=build-fuzz/crashes/"$target"- "$corpus" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "$target: clean for $seconds s ($runs runs)"
  else
    tail -n 60 "$log"
    echo "$target: FAILED (full log $log; input in build-fuzz/crashes/)"
    exit 1
  fi
done
