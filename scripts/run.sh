#!/bin/sh
# Installs what is missing, builds Veltrane and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_TESTS=OFF -DVELTRANE_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" --target veltrane arserverctl
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display. Start Veltrane on a virtual one with:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' ./scripts/run.sh" >&2
  exit 1
fi
exec "$build/src/veltrane" "$@"
