#!/usr/bin/env bash
# Installs what is missing, builds, and converts the sample book in batch work: the pages appear
# in build/sample-book/, beside the book's contents page.  With a display the report is a box and
# the first page opens in the browser; without one the report is printed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

book="$PWD/build/sample-book"
rm -rf "$book"
cp -r examples/book "$book"
cp examples/index.html "$book/"
build/folimor "$book"/*.txt
echo
echo "The book's pages, index.html its contents:"
ls -1 "$book"/*.html
