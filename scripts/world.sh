#!/usr/bin/env bash
# Installs what is needed, builds, and starts the local world on 127.0.0.1; arguments go to
# the world (--game-port N, --english-port N, --http-port N, --pictures DIR, --hostile, --seed N,
# --quiet, --plain).
# Without --pictures it serves the generated pictures of build/res/server/ when that folder
# exists: one set per zoom level, so that each client gets the pictures of its own zoom.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
args=("$@")
if [[ " $* " != *" --pictures "* && -d build/res/server ]]; then
  args+=(--pictures build/res/server)
fi
exec ./build/tools/world/corvessa-world "${args[@]}"
