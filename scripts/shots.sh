#!/usr/bin/env bash
# Writes a PNG screenshot of every form into DIR (default shots/): scripts/shots.sh [DIR] [scene...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --target orx_shots
out=${1:-$root/shots}
shift || true
QT_QPA_PLATFORM=offscreen "$root/build/tools/orx_shots" "$out" "$@"
