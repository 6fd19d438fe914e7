#!/usr/bin/env bash
# Removes what scripts/install.sh (or `cmake --install build --prefix PREFIX`) put under
# ~/.local or the prefix given, as its record PREFIX/lib/folimor/installed-files lists it.  The
# user's own files stay: the preferences (folimor.ini), settings files and pages, and any
# installed file changed since, such as a default.wqz saved from the window.
# Usage: scripts/uninstall.sh [PREFIX]
set -euo pipefail
prefix=$(realpath -m -- "${1:-$HOME/.local}")
cd "$(dirname "$0")/.."
record="$prefix/lib/folimor/installed-files"

if [ ! -f "$record" ]; then
  echo "No Folimor installation in $prefix: $record is missing." >&2
  exit 1
fi

folders=()
while read -r kind first second; do
  case $kind in
    file)
      path="$prefix/$second"
      if [ -f "$path" ] && [ ! -L "$path" ]; then
        if [ "$(sha256sum <"$path" | cut -d ' ' -f 1)" = "$first" ]; then
          rm -f -- "$path"
          echo "Removed: $path"
        else
          echo "Kept, changed since the installation: $path"
        fi
      fi
      ;;
    link)
      path="$prefix/$second"
      if [ -L "$path" ] && [ "$(readlink -- "$path")" = "$first" ]; then
        rm -f -- "$path"
        echo "Removed: $path"
      fi
      ;;
    folder) folders+=("$prefix/$first") ;;
  esac
done <"$record"
rm -f -- "$record"

# Innermost first; a folder that still holds anything stays.
if [ ${#folders[@]} -gt 0 ]; then
  while read -r folder; do
    rmdir -- "$folder" 2>/dev/null || true
  done < <(printf '%s\n' "${folders[@]}" | sort -r)
fi
if [ -d "$prefix/lib/folimor" ]; then
  echo "Kept, as your own files: $prefix/lib/folimor/ ($(ls -A "$prefix/lib/folimor" | paste -sd ' '))"
fi
scripts/refresh-desktop-database.sh "$prefix"
