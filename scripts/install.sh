#!/usr/bin/env bash
# Builds what the installation needs and installs Folimor for the user who runs it, into ~/.local
# or the prefix given: the program in PREFIX/lib/folimor/, the command PREFIX/bin/folimor, the
# menu entry and the icons under PREFIX/share/.  scripts/uninstall.sh takes it away again.
# Usage: scripts/install.sh [PREFIX]
set -euo pipefail
prefix=$(realpath -m -- "${1:-$HOME/.local}")
cd "$(dirname "$0")/.."

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target folimor folimor_icons -j "$(nproc)"
cmake --install build --prefix "$prefix"
scripts/refresh-desktop-database.sh "$prefix"

case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "Note: $prefix/bin is not on your PATH yet; most desktops add ~/.local/bin at the next login." ;;
esac
