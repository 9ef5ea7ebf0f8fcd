#!/usr/bin/env bash
# Shows how .clang-format would lay out the lines changed since BASE (default main), and exits
# non-zero when it would change any: scripts/format-check.sh [BASE]. Apply with
# `git clang-format BASE`. Whole files are never reformatted, so that other branches rebase.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-main}
out=$(git clang-format --diff "$base" -- '*.cpp' '*.h' || true)
case "$out" in
  ""|*"no modified files to format"*|*"did not modify any files"*) echo "format: changed lines are laid out"; exit 0 ;;
esac
printf '%s\n' "$out"
exit 1
