#!/bin/sh
# Runs one GUI test program on a display of its own: a fresh Xvfb server on a free display
# number with an openbox window manager on it, so that several GUI test programs can run at once
# and windows stack, take the focus and are placed as on a desktop.
set -eu
fdfile=$(mktemp)
xvfb=""
wm=""
stop() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -f "$fdfile"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
xvfb=$!
tries=0
while [ ! -s "$fdfile" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ]; then echo "Xvfb did not start" >&2; exit 1; fi
  sleep 0.05
done
DISPLAY=":$(head -n1 "$fdfile")"
export DISPLAY

# The window manager is up once it has named its check window on the root window.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox did not start on $DISPLAY" >&2
    exit 1
  fi
  sleep 0.05
done

"$@"
