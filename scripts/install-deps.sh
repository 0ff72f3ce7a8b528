#!/bin/sh
# Installs the Debian packages Veltrane needs to build, run and test; does nothing when all of
# them are present. Uses sudo when not run as root. The tests check the HTML pages the program
# writes with xmllint against the XHTML DTDs of w3c-sgml-lib, and photograph them with a
# headless chromium. The stand-in server writes its pictures with libpng, libjpeg-turbo
# (libjpeg-dev) and giflib; ICU maps case. The GUI tests run under the openbox window manager
# (xprop, of x11-utils, tells when it is up). The fuzz targets are built with clang and its
# libFuzzer (libclang-rt-dev).
set -eu

packages="build-essential cmake pkg-config libwxgtk3.2-dev libgtk-3-dev libsqlite3-dev sqlite3 \
libsodium-dev libfmt-dev libpng-dev libjpeg-dev libgif-dev zlib1g-dev libicu-dev \
googletest libgtest-dev libgmock-dev libbenchmark-dev \
xvfb xauth x11-utils openbox xdg-utils libxml2-utils w3c-sgml-lib chromium clang libclang-rt-dev"

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  run=""
elif command -v sudo >/dev/null 2>&1; then
  run="sudo"
else
  echo "These packages are missing and there is no sudo to install them:$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$run apt-get update -qq
# shellcheck disable=SC2086
$run apt-get install -y -qq --no-install-recommends $missing
