#!/usr/bin/env bash
# Checks the formatting of every tracked C++ file and runs clang-tidy over the program's sources
# in two processes. Needs build/compile_commands.json (scripts/build.sh writes it).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
git ls-files -z 'platform/*.cpp' 'conversion/*.cpp' 'settings/*.cpp' 'app/*.cpp' |
  xargs -0 -n 4 -P 2 clang-tidy -p build --quiet 2> >(grep -Ev '^[0-9]+ warnings? generated\.$' >&2)
