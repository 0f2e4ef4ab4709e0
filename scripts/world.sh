#!/usr/bin/env bash
# Installs what is needed, builds the local world and its art (into BUILD_DIR, build/ by
# default), and starts the world on 127.0.0.1; arguments go to the world (--game-port N,
# --english-port N, --http-port N, --pictures DIR, --hostile, --seed N, --quiet, --plain).
# Without --pictures it serves the generated pictures of the build's res/server/ folder: one
# set per zoom level, so that each client gets the pictures of its own zoom.
# The build's output goes to world-build.log in the build folder (shown only when the build
# fails), so that the world's address is the last line before the world's own.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
./scripts/setup.sh
mkdir -p "$build_dir"
build_log="$build_dir/world-build.log"
echo "Building the local world (output in $build_log)..."
if ! BUILD_DIR="$build_dir" BUILD_TARGETS="corvessa-world corvessa_art" ./scripts/build.sh >"$build_log" 2>&1; then
  tail -n 40 "$build_log" >&2
  echo "The build failed; the whole output is in $build_log" >&2
  exit 1
fi
args=("$@")
if [[ " $* " != *" --pictures "* && -d "$build_dir/res/server" ]]; then
  args+=(--pictures "$build_dir/res/server")
fi
exec "$build_dir/tools/world/corvessa-world" "${args[@]}"
