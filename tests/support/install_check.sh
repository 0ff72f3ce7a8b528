#!/bin/sh
# Installs the build into a fresh prefix and runs the installed programs as a person would, from
# another folder: "arserverctl demo" finds the definitions installed with it, and
# "veltrane --help" prints its usage without a display.   usage: install_check.sh <build folder>
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd /
export VELTRANE_SERVER_DIR="$prefix/servers"
export VELTRANE_DEMO_PASSWORD=demo-password VELTRANE_DEMO_USER_PASSWORD=support-password
unset VELTRANE_DEMO_DIR DISPLAY WAYLAND_DISPLAY
"$prefix/bin/arserverctl" demo demo >/dev/null
test -s "$prefix/servers/demo.db"
"$prefix/bin/veltrane" --help | head -n 1 | grep -q "^usage: veltrane"
test -f "$prefix/share/applications/veltrane.desktop"
