#!/usr/bin/env bash
# Set-up, build, start the demo server on a free loopback port with its sample
# data, and start the client pointed at it. The client reads the demo's own
# Qarn.ini (build/demo/config), never the user's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARN_BUILD_DIR:-$root/build}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "There is no display to open the client's window on (DISPLAY is not set)." >&2
  echo "Run it under a virtual display instead:  xvfb-run -a -s '-screen 0 1280x1024x24' scripts/run.sh" >&2
  exit 1
fi

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

demo=$build/demo
mkdir -p "$demo/config" "$demo/pacotes"
server_pid=
ftp_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$ftp_pid" ] && kill "$ftp_pid" 2>/dev/null || true
}
trap cleanup EXIT

server=$build/server/qarn-servidor-demo
if [ -x "$server" ]; then
  "$server" --port 0 --db "$demo/demo.sqlite" --scale 1 --pacotes "$demo/pacotes" >"$demo/server.log" 2>&1 &
  server_pid=$!
  port=
  for _ in $(seq 1 100); do
    port=$(sed -n 's/.*127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$demo/server.log" | head -n 1)
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$demo/server.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -n "$port" ] || { echo "The demo server did not say where it listens:" >&2; cat "$demo/server.log" >&2; exit 1; }
  # The packets folder's FTP endpoint (Debian's pyftpdlib), on a free port.
  /usr/bin/python3 "$root/server/demo-ftp.py" --root "$demo/pacotes" --port 0 >"$demo/ftp.log" 2>&1 &
  ftp_pid=$!
  ftp_port=
  for _ in $(seq 1 100); do
    ftp_port=$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$demo/ftp.log" | head -n 1)
    [ -n "$ftp_port" ] && break
    kill -0 "$ftp_pid" 2>/dev/null || { cat "$demo/ftp.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -n "$ftp_port" ] || { echo "The demo FTP server did not say where it listens:" >&2; cat "$demo/ftp.log" >&2; exit 1; }
  printf '[Servidor]\nHost=127.0.0.1:%s\nPortaFtp=%s\n' "$port" "$ftp_port" >"$demo/config/Qarn.ini.new"
  # Keep the demo's other settings (proxy, dialler) between runs.
  if [ -f "$demo/config/Qarn.ini" ]; then
    awk 'BEGIN{skip=0} /^\[/{skip=($0=="[Servidor]")} !skip' "$demo/config/Qarn.ini" >>"$demo/config/Qarn.ini.new"
  fi
  mv "$demo/config/Qarn.ini.new" "$demo/config/Qarn.ini"
  echo "Demo server listening on 127.0.0.1:$port (log: $demo/server.log)"
  echo "Demo FTP server listening on 127.0.0.1:$ftp_port (log: $demo/ftp.log)"
fi

# The demo reads its own settings only, never a system-wide file of the machine.
XDG_CONFIG_HOME=$demo/config XDG_CONFIG_DIRS=$demo/no-system-config "$build/app/qarn-cliente"
