#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as BUILD_DIR); BUILD_TARGETS names
# the targets to build (all of them when it is empty).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
