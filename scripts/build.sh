#!/usr/bin/env bash
# Configures and builds everything into build/; arguments go to CMake's configure step
# (-DFOLIMOR_WARNINGS_AS_ERRORS=ON, say).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"
