#!/usr/bin/env bash
# Set-up, build, then every test through CTest, offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
build=${QARN_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
status=0
ctest --output-on-failure -j "${QARN_JOBS:-2}" || status=$?
# A source that does not follow .clang-format fails the run too.
"$root/scripts/format.sh" --check || status=1
exit $status
