#!/bin/sh
# Installs what is missing, builds Veltrane and starts it.
set -eu
cd "$(dirname "$0")/.."
# Veltrane needs a display; say so before the build, which takes minutes the first time.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display. Start Veltrane on a virtual one with:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' ./scripts/run.sh" >&2
  echo "(xvfb-run comes with Debian's package xvfb.)" >&2
  exit 1
fi
./scripts/install-deps.sh
build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_TESTS=OFF -DVELTRANE_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" --target veltrane arserverctl

# The demo server, built once. Its passwords come from VELTRANE_DEMO_PASSWORD (user "Demo",
# administrator) and VELTRANE_DEMO_USER_PASSWORD (user "Support"); those not given are made up,
# printed once, and kept in a file only the user can read; later runs say where it is.
# XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules say and as both
# programs read it.
case "${XDG_DATA_HOME:-}" in
  /*) data_home="$XDG_DATA_HOME" ;;
  *) data_home="$HOME/.local/share" ;;
esac
data="$data_home/Veltrane"
servers="${VELTRANE_SERVER_DIR:-$data/servers}"
passwords="$data/demo-passwords"
if [ ! -f "$servers/demo.db" ]; then
  mkdir -p "$data"
  rm -f "$passwords"
  "$build/tools/arserverctl" demo demo --demo-dir demo --password-file "$passwords"
elif [ -s "$passwords" ]; then
  echo "The demo server's made-up passwords are kept in $passwords."
fi
# A first run gets the demo server as its default account, with its administrator as default
# user, so that a newcomer can log in at once. An accounts file already there is left alone.
accounts="$data/Veltrane8/VLTServers.ini"
if [ ! -e "$accounts" ]; then
  mkdir -p "$(dirname "$accounts")"
  printf '[DSERVER]demo\r\n[DPORT]\r\n[DUSER]Demo\r\n[DNOTES]The demo server\r\n' >"$accounts"
  if grep -q '^Demo: ' "$passwords" 2>/dev/null; then
    echo "Log in to the demo server as Demo with the password printed above for Demo."
  else
    echo "Log in to the demo server as Demo with the password set in VELTRANE_DEMO_PASSWORD."
  fi
fi
exec "$build/src/veltrane" "$@"
