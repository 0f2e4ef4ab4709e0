#!/usr/bin/env bash
# Installs what is needed, checks the layout of the changed C++ files, builds and runs every test: once as the client is built, the
# frame fuzzer for a minute, then once more with the address and undefined-behaviour
# sanitizers (SKIP_FUZZ=1 and SKIP_SANITIZE=1 leave those out).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_NO_SIGNAL_HANDLERS=1

echo "== format of the changed files"
./scripts/format-check.sh

echo "== build and test"
BUILD_DIR=build ./scripts/build.sh
ctest --test-dir build --output-on-failure -j"$jobs"

if [ "${SKIP_FUZZ:-0}" != "1" ]; then
  echo "== fuzz"
  ./scripts/fuzz.sh
fi

if [ "${SKIP_SANITIZE:-0}" != "1" ]; then
  echo "== sanitizer build and test"
  BUILD_DIR=build-asan BUILD_TYPE=Debug ./scripts/build.sh -DCORVESSA_SANITIZE=ON -DCORVESSA_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi
