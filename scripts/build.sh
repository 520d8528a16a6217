#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder in QARN_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DQARN_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARN_BUILD_DIR:-$root/build}
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" "$@" >/dev/null
cmake --build "$build" -j "${QARN_JOBS:-2}"
