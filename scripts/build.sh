#!/usr/bin/env bash
# Configures and builds into build/ (shared by the play and test commands).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# ORX_WERROR=ON (as CI sets it) turns compiler warnings into errors.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORX_WERROR="${ORX_WERROR:-OFF}" "${launcher[@]}" >/dev/null
cmake --build "$root/build" -j "${ORX_JOBS:-$(nproc)}" "$@"
