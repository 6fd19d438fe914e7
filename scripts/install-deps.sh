#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing; packages named
# as arguments (a benchmark's tools, say) are installed along with them.
set -euo pipefail

packages=(g++ cmake make pkg-config libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n libgl-dev fonts-ipafont-gothic chromium e2fsprogs
          desktop-file-utils libglib2.0-bin xdg-utils fontconfig strace dpkg-dev help2man "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
