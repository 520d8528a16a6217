#!/usr/bin/env bash
# The Windows build, made on this Debian machine (not part of CI):
#   scripts/windows.sh          the toolkit (once), the client, its installer and zip
#   scripts/windows.sh --test   the same, then the test programs under Wine
#   scripts/windows.sh --toolkit  only the toolkit
# Qt base is Debian's own source package, built once for mingw-w64 into a
# cache folder (QARN_WIN_CACHE, default ~/.cache/qarn-cliente/windows) and
# reused while Debian's Qt keeps its version. Output: build-win/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QARN_WIN_CACHE:-$HOME/.cache/qarn-cliente/windows}
jobs=${QARN_JOBS:-2}
mode=${1:-}

packages=(g++-mingw-w64-x86-64-posix wine64 nsis zip dpkg-dev ninja-build ccache cmake
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-liberation xvfb xauth openbox xdotool
  poppler-utils python3-pyftpdlib)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- The toolkit ------------------------------------------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt=$cache/qt-$qt_version
build_toolkit() {
  local src=$cache/src-$qt_version work=$cache/build-$qt_version
  if [ ! -d "$src/qt6-base" ]; then
    mkdir -p "$src"
    if ! (cd "$src" && apt-get source --only-source "qt6-base=$qt_version" >/dev/null 2>&1); then
      # Debian's source entries, next to the machine's binary ones.
      local list=/etc/apt/sources.list.d/qarn-deb-src.sources
      echo "Adding Debian's source packages ($list)"
      sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
        sed 's/^Types: deb$/Types: deb-src/' | "${SUDO[@]}" tee "$list" >/dev/null
      [ -s "$list" ] || printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
        "${SUDO[@]}" tee "$list" >/dev/null
      "${SUDO[@]}" apt-get update -qq
      (cd "$src" && apt-get source --only-source "qt6-base=$qt_version" >/dev/null)
    fi
    mv "$src"/qt6-base-*/ "$src/qt6-base.tmp" && mv "$src/qt6-base.tmp" "$src/qt6-base"
  fi
  echo "Building Qt base $qt_version for Windows into $qt (about an hour on two cores, once)"
  cmake -S "$src/qt6-base" -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_USE_CCACHE=ON -DBUILD_WITH_PCH=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no -DFEATURE_network=OFF \
    -DFEATURE_tabletevent=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$cache/configure.log"
  cmake --build "$work" -j "$jobs"
  cmake --install "$work" >/dev/null
  echo "$qt_version" >"$qt/.qarn-complete"
}
if [ ! -f "$qt/.qarn-complete" ]; then
  mkdir -p "$cache"
  build_toolkit
fi
[ "$mode" = --toolkit ] && exit 0
