#!/usr/bin/env bash
# Installs what is needed, builds, and starts the local world on 127.0.0.1; arguments go to
# the world (--game-port N, --http-port N, --pictures DIR, --hostile, --seed N, --quiet).
# Without --pictures it serves the generated pictures of build/res/server/x2/ (the zoom of the
# default window) when that folder exists.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
args=("$@")
if [[ " $* " != *" --pictures "* && -d build/res/server/x2 ]]; then
  args+=(--pictures build/res/server/x2)
fi
exec ./build/tools/world/corvessa-world "${args[@]}"
