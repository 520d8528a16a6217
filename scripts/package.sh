#!/usr/bin/env bash
# Builds the client's Debian package into build-deb/ (the demo server and the
# tests are left out): build-deb/qarn-cliente_<version>_<arch>.deb.
# Install it with: sudo apt install ./build-deb/qarn-cliente_*.deb
# Extra arguments go to CMake, e.g. -DQARN_DEFAULT_HOST=servico.associacao.org.br
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARN_DEB_DIR:-$root/build-deb}
"$root/scripts/setup.sh"
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DQARN_BUILD_SERVER=OFF -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
cmake --build "$build" -j "${QARN_JOBS:-2}" --target qarn-cliente
(cd "$build" && cpack -G DEB)
ls "$build"/qarn-cliente_*.deb
