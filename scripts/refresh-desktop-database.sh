#!/usr/bin/env bash
# After an install or uninstall under PREFIX: renews the desktop's cache of which programs open
# which file types, where the system keeps one there; where none exists, the desktop reads the
# entries itself and none is made.
# Usage: scripts/refresh-desktop-database.sh PREFIX
set -euo pipefail
applications="$1/share/applications"
if [ -f "$applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null; then
  update-desktop-database "$applications"
fi
