#!/usr/bin/env bash
# The Windows build, made on this Debian machine (not part of CI):
#   scripts/windows.sh          the toolkit (once), the client, its installer and zip
#   scripts/windows.sh --test   the same, then the test programs under Wine, the
#                               client under Wine against the demo server (its
#                               PDF against the Linux client's) and the
#                               installer under Wine
#   scripts/windows.sh --toolkit  only the toolkit
# Qt base is Debian's own source package, built once for mingw-w64 into a
# cache folder (QARN_WIN_CACHE, default ~/.cache/qarn-cliente/windows) and
# reused while Debian's Qt keeps its version. Output: build-win/ (or
# QARN_WIN_BUILD_DIR): the build, the folder Qarn-Cliente/, its zip and the
# installer. --test uses the Linux build folder (QARN_BUILD_DIR, default
# build/) for the demo server and the Linux client, an X display of its own
# (QARN_WIN_DISPLAY, default the first free one from :90) and a Wine prefix in
# the output folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QARN_WIN_CACHE:-$HOME/.cache/qarn-cliente/windows}
jobs=${QARN_JOBS:-2}
mode=${1:-}
case "$mode" in
  "" | --test | --toolkit) ;;
  *)
    echo "usage: $0 [--test | --toolkit]" >&2
    exit 2
    ;;
esac

packages=(g++-mingw-w64-x86-64-posix wine64 nsis zip dpkg-dev ninja-build ccache cmake
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-liberation xvfb xauth x11-utils openbox xdotool
  imagemagick poppler-utils python3-pyftpdlib cups-daemon cups-client printer-driver-cups-pdf fonts-wine)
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

# --- The client and its test programs ----------------------------------------
win=${QARN_WIN_BUILD_DIR:-$root/build-win}
version=$(sed -n 's/^project(QarnCliente VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
mingw_runtime=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
started=$SECONDS
echo "Building the client for Windows into $win"
cmake -S "$root" -B "$win" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQARN_BUILD_SERVER=OFF -DQARN_BENCH=OFF >"$win.configure.log" || {
  cat "$win.configure.log" >&2
  exit 1
}
mv "$win.configure.log" "$win/configure.log"
cmake --build "$win" -j "$jobs"
echo "Built in $((SECONDS - started)) s"

# --- The package folder --------------------------------------------------------
# The Windows DLLs a program or library needs that are not the system's own,
# found in the toolkit and the mingw runtime, and theirs in turn.
dll_paths=("$qt/bin" "${mingw_runtime[@]}")
declare -A copied=()
copy_with_dlls() { # file destination-folder
  cp "$1" "$2/"
  local dll found dir
  while read -r dll; do
    [ -n "${copied[$dll]:-}" ] && continue
    found=
    for dir in "${dll_paths[@]}"; do
      [ -f "$dir/$dll" ] && found=$dir/$dll && break
    done
    [ -n "$found" ] || continue # a system DLL
    copied[$dll]=1
    copy_with_dlls "$found" "$pkg"
  done < <(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p')
}
pkg=$win/Qarn-Cliente
rm -rf "$pkg"
mkdir -p "$pkg/plugins" "$pkg/translations" "$pkg/fonts"
copy_with_dlls "$win/app/qarn-cliente.exe" "$pkg"
for kind in platforms printsupport styles imageformats; do
  [ -d "$qt/plugins/$kind" ] || continue
  mkdir -p "$pkg/plugins/$kind"
  for plugin in "$qt/plugins/$kind"/*.dll; do
    case $(basename "$plugin") in
      qoffscreen.dll | qminimal.dll | qdirect2d.dll) continue ;; # not for the operator's desktop
    esac
    copy_with_dlls "$plugin" "$pkg/plugins/$kind"
  done
done
[ -f "$pkg/plugins/platforms/qwindows.dll" ] || {
  echo "The toolkit has no Windows platform plugin ($qt/plugins/platforms)" >&2
  exit 1
}
# Qt's Brazilian Portuguese texts, the same version as the toolkit; the test
# programs find them in the toolkit's own folder.
cp /usr/share/qt6/translations/qtbase_pt_BR.qm "$pkg/translations/"
mkdir -p "$qt/translations"
cp /usr/share/qt6/translations/qtbase_pt_BR.qm "$qt/translations/"
# The fonts the reports' layouts are measured with, added by the client when
# the system lacks them.
cp /usr/share/fonts/truetype/liberation/*.ttf "$pkg/fonts/"
cp /usr/share/doc/fonts-liberation/copyright "$pkg/fonts/LICENSE.txt"
cp "$root/packaging/Qarn.ini.example" "$pkg/Qarn.ini.example"
# Paths relative to the program's folder: the plugins and translations beside it.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$pkg/qt.conf"
x86_64-w64-mingw32-strip "$pkg/qarn-cliente.exe"

zipfile=$win/qarn-cliente-$version-windows.zip
rm -f "$zipfile"
(cd "$win" && zip -qr9 "$zipfile" "$(basename "$pkg")")

# The installer: the package's files listed for it, so that the uninstaller
# removes exactly what was installed.
setup=$win/qarn-cliente-$version-setup.exe
files=$win/installer-files.nsh
{
  echo '!macro InstallPackage'
  (cd "$pkg" && find . -type d | sort) | while read -r dir; do
    rel=${dir#.}
    echo "  SetOutPath \"\$INSTDIR${rel//\//\\}\""
    (cd "$pkg/$dir" && find . -maxdepth 1 -type f | sort) | while read -r f; do
      echo "  File \"$pkg${rel}/${f#./}\""
    done
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro RemovePackage'
  (cd "$pkg" && find . -type f | sort) | while read -r f; do
    rel=${f#.}
    echo "  Delete \"\$INSTDIR${rel//\//\\}\""
  done
  (cd "$pkg" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    rel=${dir#.}
    echo "  RMDir \"\$INSTDIR${rel//\//\\}\""
  done
  echo '!macroend'
} >"$files"
makensis -V2 -DVERSION="$version" -DSOURCE="$pkg" -DFILES="$files" -DOUTFILE="$setup" \
  "$root/packaging/windows/qarn-cliente.nsi"
echo "Package folder: $pkg"
echo "Zip:       $zipfile ($(du -k "$zipfile" | cut -f1) KiB)"
echo "Installer: $setup ($(du -k "$setup" | cut -f1) KiB)"
[ "$mode" = --test ] || exit 0

# --- Under Wine ------------------------------------------------------------------
wine=/usr/lib/wine/wine64
export WINEPREFIX=$win/wineprefix WINEARCH=win64 WINEDEBUG=-all
# The Windows form of a path of this machine (Wine's drive Z: is /).
winpath() { local p=$1; printf 'Z:%s' "${p//\//\\}"; }
if [ ! -f "$WINEPREFIX/.qarn-ready" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once)"
  rm -rf "$WINEPREFIX"
  # No .NET or browser engine: nothing here needs them.
  WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= "$wine" wineboot --init >"$win/wineboot.log" 2>&1
  /usr/lib/wine/wineserver -w
  touch "$WINEPREFIX/.qarn-ready"
fi
/usr/lib/wine/wineserver -p60 2>/dev/null || true # kept running between the programs (when not already)
wine_path=$(winpath "$qt/bin")
for dir in "${mingw_runtime[@]}"; do wine_path+=";$(winpath "$dir")"; done
export WINEPATH=$wine_path

echo
echo "Test programs under Wine (logs in $win/wine-tests):"
logs=$win/wine-tests
rm -rf "$logs"
mkdir -p "$logs"
passed=0 failed=0
failures=()
# Name, program, time limit and arguments of each test CTest knows.
while IFS=$'\t' read -r name program limit args; do
  program_args=()
  for a in $args; do
    [[ $a == /* ]] && a=$(winpath "$a")
    program_args+=("$a")
  done
  t0=$SECONDS
  set +e
  # Wine keeps Linux's QT_ variables from Windows programs; WINEQT_x sets
  # QT_x. Without a console the test log would go to the debugger's output.
  # The offscreen platform reads its fonts from a folder: the package's.
  (cd "$(dirname "$program")" && WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1 \
    WINEQT_QPA_FONTDIR="$(winpath "$pkg/fonts")" \
    QARN_SOURCE_DIR="$(winpath "$root")" \
    timeout "$((limit * 2))" "$wine" "$program" "${program_args[@]}" </dev/null >"$logs/$name.log" 2>&1)
  status=$?
  set -e
  totals=$(awk '/^Totals:/ {p+=$2; f+=$4; s+=$6; n++} END {if (n) printf "%d passed, %d failed, %d skipped", p, f, s}' \
    "$logs/$name.log")
  if [ $status -eq 0 ]; then
    passed=$((passed + 1))
    printf '  %-22s passed  %4d s  %s\n' "$name" $((SECONDS - t0)) "$totals"
  else
    failed=$((failed + 1))
    failures+=("$name")
    printf '  %-22s FAILED  %4d s  %s (exit %d)\n' "$name" $((SECONDS - t0)) "$totals" $status
  fi
done < <(ctest --test-dir "$win" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    command = test["command"]
    limit = next((int(float(p["value"])) for p in test.get("properties", []) if p["name"] == "TIMEOUT"), 300)
    print(test["name"], command[0], limit, " ".join(command[1:]), sep="\t")
')
echo "Test programs under Wine: $passed passed, $failed failed"

# --- The client under Wine against the demo server -----------------------------
linux=${QARN_BUILD_DIR:-$root/build}
echo
echo "End to end: the demo server (Linux), the client under Wine, the requests report as PDF"
[ -f "$linux/CMakeCache.txt" ] || cmake -S "$root" -B "$linux" -G Ninja >/dev/null
cmake --build "$linux" -j "$jobs" --target qarn-servidor-demo qarn-cliente >/dev/null
e2e=$win/e2e
rm -rf "$e2e"
mkdir -p "$e2e/pacotes" "$e2e/linux-config" "$e2e/shots"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
"$linux/server/qarn-servidor-demo" --port 0 --db "$e2e/demo.sqlite" --scale 1 --pacotes "$e2e/pacotes" \
  >"$e2e/server.log" 2>&1 &
pids+=($!)
port=
for _ in $(seq 1 300); do
  port=$(sed -n 's/.*127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$e2e/server.log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || {
  echo "The demo server did not start:" >&2
  cat "$e2e/server.log" >&2
  exit 1
}
display=${QARN_WIN_DISPLAY:-}
if [ -z "$display" ]; then
  display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$e2e/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$display
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$e2e/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# A print server of the run's own (a socket in the folder, no port) with one
# stopped queue, so that the print dialog has a printer to offer.
cups=$e2e/cups
mkdir -p "$cups/spool/tmp" "$cups/state" "$cups/cache" "$cups/log"
cat >"$cups/cupsd.conf" <<CONF
Listen $cups/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/spool/tmp
StateDir $cups/state
CacheDir $cups/cache
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Printcap $cups/printcap
ServerKeychain $cups/ssl
CreateSelfSignedCerts no
Sandboxing Relaxed
FileDevice Yes
CONF
DBUS_SYSTEM_BUS_ADDRESS=unix:path=$cups/no-bus /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" \
  >"$cups/log/cupsd.out" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -S "$cups/cups.sock" ] && break; sleep 0.1; done
export CUPS_SERVER=$cups/cups.sock
{
  lpadmin -p Escritorio -D "Impressora do escritório" -v "file://$cups/saida.pdf" \
    -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  lpadmin -d Escritorio
  cupsaccept Escritorio
  cupsdisable Escritorio
} >"$cups/log/lpadmin.log" 2>&1

# The operator's Qarn.ini under Wine (the application-data folder of the
# prefix's user) and for the Linux client: the demo server, and the preview's
# save folder.
appdata=$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
appdata_unix=$WINEPREFIX/drive_c/${appdata#C:\\}
appdata_unix=${appdata_unix//\\//}
mkdir -p "$appdata_unix"
printf '[Servidor]\r\nHost=127.0.0.1:%s\r\n\r\n[Visualizador]\r\nFolder=%s\r\n' "$port" "$(winpath "$e2e")" \
  >"$appdata_unix/Qarn.ini"
printf '[Servidor]\nHost=127.0.0.1:%s\n\n[Visualizador]\nFolder=%s\n' "$port" "$e2e" >"$e2e/linux-config/Qarn.ini"

window() { # title pattern, seconds: the id of a visible window with that title
  local id
  for _ in $(seq 1 $(($2 * 5))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 0.2
  done
  echo "No window \"$1\" appeared within $2 s" >&2
  return 1
}
shot() { import -window root "$e2e/shots/$1.png"; }
# Logs in through the login window, asks for the requests report of 11/2026,
# shows the print dialog and saves the report as PDF (name $2); $1 names the
# screenshots. The client must be running.
drive_client() {
  local w
  w=$(window '^Identifique-se ao Qarn-Cliente' 120) || return 1
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
  sleep 1
  xdotool type --delay 60 '123456789012'
  xdotool key Tab
  xdotool type --delay 60 '123456'
  shot "$1-login"
  xdotool key Return
  w=$(window '^Qarn-Cliente v' 120) || return 1
  sleep 3
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
  shot "$1-main"
  # Relatórios > Simples Conferência > Solicitações por Mês/Ano: the first
  # menu (a click on its title), its first entry, that one's first entry.
  xdotool mousemove --window "$w" 30 10 click 1
  sleep 1
  xdotool key Down
  sleep 0.5
  xdotool key Right
  sleep 0.5
  xdotool key Return
  w=$(window 'Solicitações por Mês/Ano' 60) || return 1
  sleep 1
  xdotool type --delay 60 '11'
  xdotool key Tab
  xdotool type --delay 60 '2026'
  shot "$1-month"
  # OK: the last button of the dialog's bottom row.
  eval "$(xdotool getwindowgeometry --shell "$w")"
  xdotool mousemove --window "$w" $((WIDTH - 40)) $((HEIGHT - 20)) click 1
  # The preview bears the report's title.
  w=$(window '^Relatório de Solicitações por Mês$' 180) || return 1
  sleep 3
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  shot "$1-preview"
  xdotool key ctrl+p
  sleep 4
  shot "$1-print"
  xdotool key Escape
  sleep 2
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  xdotool key ctrl+s
  # The save dialog: the window that takes the focus from the preview.
  local preview=$w
  for _ in $(seq 1 100); do
    w=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$w" ] && [ "$w" != "$preview" ] && break
    sleep 0.2
  done
  sleep 2
  shot "$1-save"
  if [ "$1" = windows ]; then
    # Wine's own save dialog does not start in its name field: a click on
    # it, in the bottom row, left of the file type.
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove --window "$w" $((WIDTH * 57 / 100)) $((HEIGHT - 46)) click 1
    sleep 1
  fi
  # The name offered (the report's) gives way to ours.
  xdotool key End shift+Home
  if [ "$1" = windows ]; then
    # Wine's dialog puts the chosen type's extension on the name: the name
    # alone, then the type PDF, next after the saved report's.
    xdotool type --delay 40 "${2%.pdf}"
    xdotool key Tab Down
    sleep 1
    shot "$1-save-pdf"
  else
    xdotool type --delay 40 "$2"
  fi
  xdotool key Return
  for _ in $(seq 1 150); do
    [ -s "$e2e/$2" ] && break
    sleep 0.2
  done
  sleep 2
  [ -s "$e2e/$2" ] || {
    shot "$1-no-pdf"
    echo "The $1 client saved no $2" >&2
    return 1
  }
}

e2e_status=0
(cd "$pkg" && exec "$wine" qarn-cliente.exe >"$e2e/windows-client.log" 2>&1) &
pids+=($!)
disown $!
if drive_client windows solicitacoes-windows.pdf; then
  echo "  the Windows client saved $e2e/solicitacoes-windows.pdf"
else
  e2e_status=1
fi
/usr/lib/wine/wineserver -k || true
XDG_CONFIG_HOME=$e2e/linux-config XDG_CONFIG_DIRS=$e2e/linux-config "$linux/app/qarn-cliente" \
  >"$e2e/linux-client.log" 2>&1 &
pids+=($!)
disown $!
if drive_client linux solicitacoes-linux.pdf; then
  echo "  the Linux client saved $e2e/solicitacoes-linux.pdf"
else
  e2e_status=1
fi
if [ $e2e_status -eq 0 ]; then
  # The same words at the same places, within 0.1 mm.
  pdftotext -bbox "$e2e/solicitacoes-windows.pdf" "$e2e/windows.html"
  pdftotext -bbox "$e2e/solicitacoes-linux.pdf" "$e2e/linux.html"
  python3 - "$e2e/windows.html" "$e2e/linux.html" <<'PY' || e2e_status=1
import re, sys
def words(path):
    text = open(path, encoding="utf-8").read()
    pages = text.split("<page ")[1:]
    found = []
    for number, page in enumerate(pages, 1):
        for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', page):
            found.append((number, m.group(5), [float(v) for v in m.groups()[:4]]))
    return found
windows, linux = words(sys.argv[1]), words(sys.argv[2])
mm = 25.4 / 72
worst = 0.0
problems = []
if len(windows) != len(linux):
    problems.append(f"{len(windows)} words on Windows, {len(linux)} on Linux")
for (pw, tw, bw), (pl, tl, bl) in zip(windows, linux):
    if (pw, tw) != (pl, tl):
        problems.append(f"page {pw} '{tw}' against page {pl} '{tl}'")
        continue
    worst = max(worst, max(abs(a - b) * mm for a, b in zip(bw, bl)))
pages = windows[-1][0] if windows else 0
print(f"  PDFs compared: {len(windows)} words on {pages} pages, largest difference {worst:.4f} mm")
for p in problems[:10]:
    print("  differs:", p)
sys.exit(1 if problems or worst > 0.1 or not windows else 0)
PY
fi
# The installer under Wine: a silent install, the program started from the
# Start-menu shortcut's target up to its login window, a silent uninstall.
echo
echo "The installer under Wine"
install_status=0
programs=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qarn-Cliente'
"$wine" "$setup" /S
/usr/lib/wine/wineserver -w
target=$(python3 - "$programs/Qarn-Cliente.lnk" <<'PY' || true
import struct, sys
# A shell link: its header, the item list when present, then the link's
# information with the target's local path.
d = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", d, 0x14)[0]
at = 0x4C
if flags & 1:
    at += 2 + struct.unpack_from("<H", d, at)[0]
if flags & 2:
    local_path = struct.unpack_from("<I", d, at + 16)[0]
    print(d[at + local_path:].split(b"\0")[0].decode("cp1252"))
PY
)
echo "  Start-menu entry Qarn-Cliente: ${target:-none}"
if [ -n "$target" ] && "$wine" reg query "$uninstall_key" >/dev/null 2>&1; then
  echo "  registered in Add/Remove programs"
  (exec "$wine" "$target" >"$e2e/installed-client.log" 2>&1) &
  disown $!
  if w=$(window '^Identifique-se ao Qarn-Cliente' 120); then
    shot installed-login
    echo "  the installed program showed its login window"
  else
    install_status=1
  fi
  /usr/lib/wine/wineserver -k || true
  "$wine" "${target%\\*}\\Desinstalar.exe" /S
  /usr/lib/wine/wineserver -w
  if [ -e "$WINEPREFIX/drive_c/Program Files/Qarn-Cliente" ] || [ -e "$programs/Qarn-Cliente.lnk" ] ||
    "$wine" reg query "$uninstall_key" >/dev/null 2>&1; then
    echo "  the uninstaller left the program, its entry or its registration behind" >&2
    install_status=1
  else
    echo "  uninstalled: no folder, no Start-menu entry, no registration left"
  fi
else
  echo "  the installer made no Start-menu entry or registration" >&2
  install_status=1
fi
[ $install_status -eq 0 ] || e2e_status=1

if [ $e2e_status -eq 0 ]; then
  echo "End to end under Wine: passed (screenshots in $e2e/shots)"
else
  echo "End to end under Wine: FAILED (screenshots in $e2e/shots, logs in $e2e)"
fi
[ $failed -eq 0 ] && [ $e2e_status -eq 0 ] || {
  [ ${#failures[@]} -eq 0 ] || echo "Failed under Wine: ${failures[*]}"
  exit 1
}
