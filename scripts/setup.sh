#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet.
# Safe to run again; works as root and through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libcpp-httplib-dev libsqlite3-dev
  fonts-liberation fontconfig
  python3 python3-pyftpdlib
  curl poppler-utils xvfb xauth clang-format
  # the print server's library; the server and a PDF printer's driver for
  # the printing tests' own print server
  libcups2-dev cups printer-driver-cups-pdf
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# nginx, a real HTTP peer for the tests: Debian's package fetched and
# unpacked into the build folder, never installed (its package would start a
# daemon on port 80). Without it those tests are skipped.
root=$(cd "$(dirname "$0")/.." && pwd)
peers=${QARN_BUILD_DIR:-$root/build}/peers
if [ ! -x "$peers/nginx/usr/sbin/nginx" ]; then
  mkdir -p "$peers"
  if (cd "$peers" && apt-get download nginx >/dev/null 2>&1); then
    dpkg-deb -x "$(ls "$peers"/nginx_*.deb | head -n 1)" "$peers/nginx"
    rm -f "$peers"/nginx_*.deb
  else
    echo "Could not fetch Debian's nginx package; its tests will be skipped." >&2
  fi
fi
