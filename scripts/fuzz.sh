#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz, and runs each for a bounded time from its kept corpus (fuzz/corpus/<target>):
# 60 seconds each, or as many as the first argument says. An input that breaks a reader is
# left in build-fuzz/fuzz/artifacts/; keep it in the target's corpus with the mend.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
seconds=${1:-60}
build=build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTRANE_SANITIZE=ON -DVELTRANE_FUZZ=ON -DVELTRANE_FUZZ_SECONDS="$seconds" \
  -DVELTRANE_TESTS=OFF -DVELTRANE_BENCH=OFF -DVELTRANE_WERROR=OFF >/dev/null
cmake --build "$build" --target fuzz_targets --parallel "$jobs"
cd "$build"
ctest -L fuzz --output-on-failure --parallel "$jobs"
