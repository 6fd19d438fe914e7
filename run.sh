#!/usr/bin/env bash
# Installs what is missing, builds, and converts the sample book in batch work: the pages appear
# in build/sample-book/ and the report is printed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

book="$PWD/build/sample-book"
rm -rf "$book"
cp -r examples/book "$book"
build/folimor "$book"/*.txt
echo
echo "Pages written:"
ls -1 "$book"/*.html
