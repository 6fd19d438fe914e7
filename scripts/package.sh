#!/usr/bin/env bash
# Builds the Debian package for everyone on the machine, folimor_<version>_<architecture>.deb,
# into FOLDER (the repository's folder when none is given): a Release build into build-package/
# with Debian's hardening flags, put together by `cpack -G DEB`.  Install it with
# `sudo apt install ./folimor_1.1.0_amd64.deb`.  FOLIMOR_BUILD names a build folder to make the
# package from as it is built instead (the tests' build/, say); nothing is built or installed then.
# Usage: scripts/package.sh [FOLDER]
set -euo pipefail
destination=$(realpath -m -- "${1:-$(dirname "$0")/..}")
cd "$(dirname "$0")/.."
build=${FOLIMOR_BUILD:-}

if [ -z "$build" ]; then
  scripts/install-deps.sh dpkg-dev help2man
  build=build-package
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFOLIMOR_TESTS=OFF \
    -DFOLIMOR_MICRO_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
  cmake --build "$build" --target folimor folimor_icons folimor_package_documents -j "$(nproc)"
fi

# CPack puts the package together in a folder of its own, so that runs side by side stay apart;
# files it writes are rw-r--r--, whatever the caller's umask.
umask 022
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
package=$(find "$work" -maxdepth 1 -name 'folimor_*.deb')
mkdir -p -- "$destination"
mv -f -- "$package" "$destination/"
echo "Built $destination/${package##*/}"
