#!/usr/bin/env bash
# Removes what scripts/install.sh put under ~/.local or the prefix given, as its record
# PREFIX/lib/folimor/installed-files lists it, and undoes what it changed beside: the default
# program for text files it set, and the desktop's cache of which programs open which files.  The
# user's own files stay: the preferences (folimor.ini), settings files and pages, and any
# installed file changed since, such as a default.wqz saved from the window.
# Usage: scripts/uninstall.sh [PREFIX]
set -euo pipefail
prefix=$(realpath -m -- "${1:-$HOME/.local}")
cd "$(dirname "$0")/.."
source scripts/text-plain-default.sh
record="$prefix/lib/folimor/installed-files"
applications="$prefix/share/applications"

if [ ! -f "$record" ]; then
  echo "No Folimor installation in $prefix: $record is missing." >&2
  exit 1
fi

folders=()
made=()
pins=()
while IFS= read -r entry; do
  kind=${entry%% *}
  line=${entry#* }
  case $kind in
    file)
      path="$prefix/${line#* }"
      if [ -f "$path" ] && [ ! -L "$path" ]; then
        if [ "$(sha256sum <"$path" | cut -d ' ' -f 1)" = "${line%% *}" ]; then
          rm -f -- "$path"
          echo "Removed: $path"
        else
          echo "Kept, changed since the installation: $path"
        fi
      fi
      ;;
    # The command, as installations before the current one made it.
    link)
      path="$prefix/${line#* }"
      if [ -L "$path" ] && [ "$(readlink -- "$path")" = "${line%% *}" ]; then
        rm -f -- "$path"
        echo "Removed: $path"
      fi
      ;;
    folder) folders+=("$prefix/$line") ;;
    made) made+=("$line") ;;
    pin) pins+=("$line") ;;
  esac
done <"$record"
rm -f -- "$record"

# The cache is renewed without Folimor's entry, or removed if the installation made it.
cache="$applications/mimeinfo.cache"
if printf '%s\n' "${made[@]}" | grep -qxF -- "$cache"; then
  rm -f -- "$cache"
elif [ -f "$cache" ] && command -v update-desktop-database >/dev/null; then
  update-desktop-database "$applications"
fi
for pin in "${pins[@]}"; do
  remove_default_line "${pin#* }" "${pin%% *}"
done
# A file made for the default stays while it holds anything else; folders, innermost first, while
# they hold anything.
for path in "${made[@]}"; do
  if [ -f "$path" ] && ! grep -qvx -e '\[Default Applications\]' -e '' "$path"; then
    rm -f -- "$path"
  fi
done
while read -r folder; do
  [ -n "$folder" ] && rmdir -- "$folder" 2>/dev/null || true
done < <(printf '%s\n' "${folders[@]}" "${made[@]}" | sort -r)
if [ -d "$prefix/lib/folimor" ]; then
  echo "Kept, as your own files: $prefix/lib/folimor/ ($(ls -A "$prefix/lib/folimor" | paste -sd ' '))"
fi
