# shellcheck shell=bash
# Generates a benchmark's inputs: books, the template, settings files and throw-away program
# folders.  Sourced by bench/run.sh.  Text is written in the code page of the user's locale, lines
# end in CR LF.

# The locale's character set as iconv names it, or BOOK_CHARSET when set; the C locale counts as
# UTF-8, as in folimor.
bench_charset() {
  local charset
  charset=${BOOK_CHARSET:-$(locale charmap 2>/dev/null || echo UTF-8)}
  case "$charset" in
    ANSI_X3.4-1968 | "") echo UTF-8 ;;
    *) echo "$charset" ;;
  esac
}

# Reads UTF-8 on standard input and writes it in the book's character set.
to_code_page() {
  local charset
  charset=$(bench_charset)
  if [ "$charset" = UTF-8 ]; then cat; else iconv -f UTF-8 -t "$charset"; fi
}

# The lines chapters are made of: mostly Japanese prose, a few ASCII lines.
chapter_lines() {
  to_code_page <<'LINES'
　雨はまだ止まなかった。駅の屋根を叩く音が、遠い太鼓のように続いている。
　彼女は傘をたたみ、改札の横で時刻表を見上げた。最終の列車まで、あと二十分ある。
「ここで待っていても、誰も来ませんよ」と駅員が言った。
　それでも彼女は動かなかった。手紙には、この駅で会おうと書いてあったのだ。
　窓の外では、街灯が一つずつ灯り、濡れた石畳に橙色の光が揺れていた。
Note: the station clock ran three minutes fast, as it always had.
　ベンチの端に座ると、古い木の匂いがした。子供の頃、祖父と何度もここに来た。
　線路の向こうに、山の稜線が黒く沈んでいく。鳥の声はもう聞こえない。
「切符は、お持ちですか」「いいえ、まだです」
　彼女は鞄の中を探り、色の褪せた封筒を取り出した。宛名の文字は少し滲んでいる。
Chapter notes, page 12: see the map at the back of the book.
　遠くで汽笛が鳴った。誰かが来るのかもしれないし、誰も来ないのかもしれない。
LINES
}

# write_book FOLDER COUNT BYTES: COUNT chapters (chapter000001.txt, ...) of about BYTES each,
# each a title line and then prose lines, the lines rotated so that no two chapters are alike.
write_book() {
  local folder=$1 count=$2 bytes=$3
  mkdir -p "$folder"
  chapter_lines | LC_ALL=C awk -v folder="$folder" -v count="$count" -v bytes="$bytes" \
    -v title="$(printf '第%%d章　駅にて' | to_code_page)" '
    { pool[n++] = $0 "\r\n" }
    END {
      for (chapter = 1; chapter <= count; ++chapter) {
        file = sprintf("%s/chapter%06d.txt", folder, chapter)
        size = 0
        for (line = chapter - 1; size < bytes; ++line) {
          text = line < chapter ? sprintf(title, chapter) "\r\n" : pool[line % n]
          printf "%s", text > file
          size += length(text)
        }
        close(file)
      }
    }'
}

# write_huge_source FILE BYTES: one source of about BYTES, built by doubling a chapter.
write_huge_source() {
  local file=$1 bytes=$2 seed
  seed=$(dirname "$file")/seed
  write_book "$seed" 1 65536
  cp "$seed/chapter000001.txt" "$file"
  rm -r "$seed"
  while [ "$(stat -c %s "$file")" -lt "$bytes" ]; do
    cat "$file" "$file" >"$file.next"
    mv "$file.next" "$file"
  done
}

# The template: about 2 KB with the four labels and the twelve rule labels.
write_template() {
  to_code_page <<'HTML' | sed 's/$/\r/' >"$1"
<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="%CHARSET%">
<meta name="author" content="%AUTHOR%">
<meta name="description" content="%SERIES% %SUBTITLE%">
<title>%TITLE% - %SERIES%</title>
<link rel="stylesheet" href="%STYLE%">
<style>
  body { margin: 0; background: #f7f4ee; color: #2b2b2b; font: 1.05rem/1.9 serif; }
  header, main, nav, footer { max-width: 40rem; margin: 0 auto; padding: 0 1.25rem; }
  header { padding-top: 1.5rem; color: #7a6f5d; font-size: 0.9rem; letter-spacing: 0.05em; }
  h1 { font-weight: normal; font-size: 1.6rem; margin: 1rem 0 0.5rem; }
  h2 { font-weight: normal; font-size: 1.1rem; color: #7a6f5d; margin: 0 0 1.5rem; }
  p.lead { font-style: italic; color: #5d5446; }
  nav { display: flex; justify-content: space-between; padding: 2rem 1.25rem 3rem;
        border-top: 1px solid #ddd5c6; margin-top: 2rem; }
  nav a { color: #8a4b24; text-decoration: none; }
  nav a:hover { text-decoration: underline; }
  footer { font-size: 0.8rem; color: #9a917f; padding-bottom: 2rem; }
  footer p { margin: 0.25rem 0; }
  ruby rt { font-size: 0.5em; color: #7a6f5d; }
  @media (prefers-color-scheme: dark) {
    body { background: #1f1d1a; color: #e4ded2; }
    header, h2, p.lead, footer { color: #a89f8c; }
    nav { border-top-color: #3a362f; }
    nav a { color: #e0a070; }
  }
  @media print {
    nav, footer { display: none; }
    body { background: #fff; color: #000; }
  }
</style>
</head>
<body>
<header>%SERIES%　%VOLUME%</header>
<main>
<h1>%TITLE%</h1>
<h2>%SUBTITLE%</h2>
<p class="lead">%LEAD%</p>
<p>
%BODY%</p>
<p class="lead">%CLOSING%</p>
</main>
<nav>
  <a href="%PREV%" rel="prev">&laquo; 前へ</a>
  <span>第 %PAGE% 話</span>
  <a href="index.html">目次</a>
  <a href="%NEXT%" rel="next">次へ &raquo;</a>
</nav>
<footer>
  <p>%AUTHOR% 著　%SERIES%</p>
  <p>%COPYRIGHT%</p>
  <p>%GENERATOR%　最終更新 %UPDATED%</p>
</footer>
</body>
</html>
HTML
}

# write_settings FILE: the template above, the four labels and twelve rules, four taking source
# lines and eight fixed texts.
write_settings() {
  to_code_page <<'WQZ' | sed 's/$/\r/' >"$1"
[Pattern]
ModelFile=template.html
Body=%BODY%
PrevHTML=%PREV%
NextHTML=%NEXT%
PageNumber=%PAGE%
[PatternList]
Name=%TITLE%,%SUBTITLE%,%LEAD%,%CLOSING%,%SERIES%,%VOLUME%,%AUTHOR%,%COPYRIGHT%,%STYLE%,%CHARSET%,%GENERATOR%,%UPDATED%
Value=0,1,,0,2,,0,3,,0,4,,1,1,駅の物語,1,1,第一巻,1,1,山田花子,1,1,"(c) 2024 山田花子",1,1,style.css,1,1,utf-8,1,1,"Made with folimor",1,1,2024年4月1日
WQZ
}

# write_rule_settings COUNT ORDER FILE: a settings file of COUNT rules that never apply (line 0),
# their labels in ascending order, or in descending order when ORDER is "reverse".
write_rule_settings() {
  local count=$1 order=$2 file=$3
  LC_ALL=C awk -v count="$count" -v order="$order" '
    BEGIN {
      printf "[Pattern]\r\nModelFile=template.html\r\nBody=%%BODY%%\r\nPrevHTML=%%PREV%%\r\n"
      printf "NextHTML=%%NEXT%%\r\nPageNumber=%%PAGE%%\r\n[PatternList]\r\nName="
      for (i = 0; i < count; ++i) {
        label = order == "reverse" ? count - 1 - i : i
        printf "%s%%R%07d%%", i ? "," : "", label
      }
      printf "\r\nValue="
      for (i = 0; i < count; ++i) printf "%s0,0,x", i ? "," : ""
      printf "\r\n"
    }' >"$file"
}

# make_program_folder FOLDER PROGRAM [SETTINGS_WRITER ARGS...]: a folder holding a copy of the
# program, preferences that report and open no browser, the template and a settings file written
# by SETTINGS_WRITER (write_settings when none is given).
make_program_folder() {
  local folder=$1 program=$2
  shift 2
  mkdir -p "$folder"
  cp "$program" "$folder/folimor"
  printf '[Option]\r\nFinishAndReport=1\r\nFinishAndBrowser=0\r\n' >"$folder/folimor.ini"
  write_template "$folder/template.html"
  if [ $# -eq 0 ]; then set -- write_settings; fi
  "$@" "$folder/default.wqz"
}
