#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and
# runs the whole test suite there, window tests and the program's batch runs included.  Any
# sanitizer report fails its test.  Leaks are reported too, except those inside Qt and the system
# libraries under it, which keep some of their memory until the process ends
# (scripts/lsan-suppressions.txt).  clang builds it, in well under half of GCC's time with these
# sanitizers; the plain build stays GCC's, so both compilers see the code.
set -euo pipefail
cd "$(dirname "$0")/.."

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# clang, its sanitizer runtimes, and the symbolizer that names lines in the reports.
scripts/install-deps.sh clang libclang-rt-dev llvm
cmake -S . -B build-sanitize -DFOLIMOR_SANITIZE=ON -DFOLIMOR_MICRO_BENCHMARKS=OFF \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      >/dev/null
cmake --build build-sanitize -j "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
