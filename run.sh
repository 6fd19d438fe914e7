#!/usr/bin/env bash
# Installs what is missing, builds, and converts the sample book in batch work, with its contents
# page: the pages and index.html appear in build/sample-book/.  The conversion runs from a program
# folder of its own, build/sample-program/ (a copy of the program, the starter settings file and
# template, and preferences that make the contents page), so your own preferences stay as they
# are.  With a display the report is a box and the first page opens in the browser; without one
# the report is printed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

program="$PWD/build/sample-program"
rm -rf "$program"
mkdir -p "$program"
cp build/folimor examples/default.wqz examples/template.html "$program/"
printf '[Option]\r\nMakeContents=1\r\n' >"$program/folimor.ini"

book="$PWD/build/sample-book"
rm -rf "$book"
cp -r examples/book "$book"
"$program/folimor" "$book"/*.txt
echo
echo "The book's pages, index.html its contents:"
ls -1 "$book"/*.html
