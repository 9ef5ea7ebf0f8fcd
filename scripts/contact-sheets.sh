#!/usr/bin/env bash
# Writes the contact sheets into OUTDIR: one PNG page per picture family, sounds.txt (every
# sound with its length) and sounds.png (their shapes), the farewell music included.
set -euo pipefail
[ $# -eq 1 ] || { echo "uso: $0 PASTA" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" --target orx_contactsheets orx_farewell_music
QT_QPA_PLATFORM=offscreen "$root/build/media/orx_contactsheets" "$1" "$root/build/gamefiles/despedida.ogg"
