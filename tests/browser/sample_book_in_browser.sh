#!/usr/bin/env bash
# Converts the sample book with the built program and its contents page, then reads it in headless
# Chromium: from the contents page, which must link every chapter by its heading, the browser
# clicks each entry, then goes on from the contents to the first page, clicks each "next" link to
# the last page and each "prev" link back, and from the first page back to the contents.  Every
# chapter it reaches must show the title, heading, body text and links that the template places
# there.  Usage: sample_book_in_browser.sh PROGRAM EXAMPLES_FOLDER
# Ends with 77 (skipped) when no Chromium is installed.
set -euo pipefail

program=$1
examples=$2
here=$(cd "$(dirname "$0")" && pwd)
site="Folimor sample book"

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "skipped: no chromium installed (scripts/install-deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A throw-away program folder holding the sample book, its settings file and template.
cp "$program" "$work/folimor"
cp "$examples/default.wqz" "$examples/template.html" "$work/"
cp -r "$examples/book" "$work/book"
printf '[Option]\r\nFinishAndReport=0\r\nFinishAndBrowser=0\r\nMakeContents=1\r\n' \
  >"$work/folimor.ini"
mkdir -m 700 "$work/runtime"
sources=("$work"/book/*.txt)
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
  XDG_RUNTIME_DIR="$work/runtime" "$work/folimor" "${sources[@]}"

# What a reader must see on chapter N: its first line as heading and title, the other lines as
# the body, and links to its neighbours.
expected_page() {
  local number=$1 source lines
  source=$(printf '%s/book/chapter%02d.txt' "$work" "$number")
  lines=$(tr -d '\r' <"$source")
  local heading
  heading=$(head -n 1 <<<"$lines")
  echo "page $(printf 'chapter%02d.html' "$number")"
  echo "title $heading - $site"
  echo "heading $heading"
  echo "body $(tail -n +2 <<<"$lines" | paste -sd '|')"
  if [ "$number" -eq 1 ]; then echo "prev index.html"; else printf 'prev chapter%02d.html\n' $((number - 1)); fi
  printf 'next chapter%02d.html\n' $((number + 1))
}

# What a reader must see on the contents page: its title, a link to each chapter with the
# chapter's first line, and its "next" link to the first page.
expected_contents() {
  echo "page index.html"
  echo "title 目次 - $site"
  for ((number = 1; number <= count; number++)); do
    source=$(printf '%s/book/chapter%02d.txt' "$work" "$number")
    printf 'link chapter%02d.html %s\n' "$number" "$(head -n 1 "$source" | tr -d '\r')"
  done
  echo "next chapter01.html"
}

count=${#sources[@]}
{
  expected_contents
  for ((number = 1; number <= count; number++)); do expected_page "$number"; done
  for ((number = 1; number <= count; number++)); do expected_page "$number"; done
  for ((number = count - 1; number >= 1; number--)); do expected_page "$number"; done
  expected_contents
  echo end
} >"$work/expected"

cp "$here/walk_book.html" "$work/walk_book.html"
# The timeout only keeps a browser that hangs from holding the test run forever.
timeout 300 "$browser" --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
  --allow-file-access-from-files --virtual-time-budget=60000 \
  --dump-dom "file://$work/walk_book.html?pages=$count&first=book/index.html" \
  >"$work/dom" 2>"$work/browser.log" || {
  cat "$work/browser.log"
  exit 1
}
sed -n '/<pre id="walk">/,/<\/pre>/p' "$work/dom" | sed -e 's/^.*<pre id="walk">//' -e '/^<\/pre>/d' \
  -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' >"$work/seen"

if ! diff -u "$work/expected" "$work/seen"; then
  echo "the pages in the browser differ from the book (- expected, + seen)"
  exit 1
fi
echo "the browser followed the $count entries of the contents and the $count pages forward and back"
