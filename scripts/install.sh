#!/usr/bin/env bash
# Builds what the installation needs and installs Folimor for the user who runs it, into ~/.local
# or the prefix given: the program in PREFIX/lib/folimor/, the command PREFIX/bin/folimor, the
# menu entry and the icons under PREFIX/share/.  Folimor then shows under "Open with" for text
# files, and whichever program opened text files before still does.  scripts/uninstall.sh takes it
# all away again.  FOLIMOR_BUILD names a build folder to install from as it is built; without
# it, build/ is built first.
# Usage: scripts/install.sh [PREFIX]
set -euo pipefail
prefix=$(realpath -m -- "${1:-$HOME/.local}")
cd "$(dirname "$0")/.."
build=${FOLIMOR_BUILD:-}
source scripts/text-plain-default.sh

if command -v fc-list >/dev/null && [ -z "$(fc-list :lang=ja)" ]; then
  echo "Note: no Japanese font is installed, so the window's captions would show as boxes." \
    "Install one with: sudo apt install fonts-ipafont-gothic"
fi

if [ -z "$build" ]; then
  build=build
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build --target folimor folimor_icons -j "$(nproc)"
fi

record="$prefix/lib/folimor/installed-files"
applications="$prefix/share/applications"
cache="$applications/mimeinfo.cache"
mimeapps=$(user_mimeapps_list)
# What an earlier installation changed outside its files; the new record keeps it.
desktop_notes=$(grep -E '^(pin|made) ' "$record" 2>/dev/null || true)
note() { desktop_notes+=${desktop_notes:+$'\n'}$1; }
defaults_before=$(text_plain_defaults)

cmake --install "$build" --prefix "$prefix"

# The desktop finds the programs that open a type of file in the cache beside their entries; in
# the user's own folder the installation makes one where there is none yet.
user_applications=$(realpath -m -- "${XDG_DATA_HOME:-$HOME/.local/share}/applications")
if command -v update-desktop-database >/dev/null &&
  { [ -f "$cache" ] || [ "$applications" = "$user_applications" ]; }; then
  [ -f "$cache" ] || note "made $cache"
  update-desktop-database "$applications"
fi

# Offered for text files, Folimor would come first where no default is set; the program that
# opened them before is set as the user's default instead, unless the user has set one already.
read -r before_gio before_xdg_mime <<<"$defaults_before"
read -r after_gio after_xdg_mime <<<"$(text_plain_defaults)"
keep=-
if [ "$after_gio" != "$before_gio" ] && [ "$before_gio" != - ]; then
  keep=$before_gio
elif [ "$after_xdg_mime" != "$before_xdg_mime" ] && [ "$before_xdg_mime" != - ]; then
  keep=$before_xdg_mime
fi
if [ "$keep" != - ] && ! names_text_plain_default "$mimeapps"; then
  missing=$(dirname -- "$mimeapps")
  while [ ! -d "$missing" ]; do
    note "made $missing"
    missing=$(dirname -- "$missing")
  done
  mkdir -p -- "$(dirname -- "$mimeapps")"
  [ -e "$mimeapps" ] || note "made $mimeapps"
  add_default_line "$mimeapps" "text/plain=$keep"
  note "pin text/plain=$keep $mimeapps"
  echo "Kept $keep as the program that opens text files ($mimeapps)"
fi
if [ -n "$desktop_notes" ]; then printf '%s\n' "$desktop_notes" >>"$record"; fi

case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "Note: $prefix/bin is not on your PATH yet; most desktops add ~/.local/bin at the next login." ;;
esac
