#!/usr/bin/env bash
# Builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer (the sanitizers
# preset) and runs every test there. A report stops the program that made it, so the test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root"
# The build runs its own generators, sanitized too: the same options as the tests have.
export ASAN_OPTIONS="detect_stack_use_after_return=1:detect_leaks=0:abort_on_error=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "${ORX_JOBS:-$(nproc)}"
ctest --preset sanitizers -j "${ORX_JOBS:-$(nproc)}"
