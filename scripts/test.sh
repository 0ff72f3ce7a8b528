#!/bin/sh
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test headless (the GUI tests each on an Xvfb display of their own); then fuzzes
# each reader of outside input from its kept corpus for VELTRANE_FUZZ_SECONDS (30) each.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=build-asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVELTRANE_SANITIZE=ON >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 900)
./scripts/fuzz.sh "${VELTRANE_FUZZ_SECONDS:-30}"
