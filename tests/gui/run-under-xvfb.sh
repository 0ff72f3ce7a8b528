#!/bin/sh
# Runs one GUI test program on a display of its own: a fresh Xvfb server on a free display
# number, so several GUI test programs can run at once.
set -eu
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$fdfile"' EXIT INT TERM
tries=0
while [ ! -s "$fdfile" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ]; then echo "Xvfb did not start" >&2; exit 1; fi
  sleep 0.05
done
DISPLAY=":$(head -n1 "$fdfile")"
export DISPLAY
"$@"
