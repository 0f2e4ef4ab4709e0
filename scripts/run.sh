#!/usr/bin/env bash
# Installs what is needed, builds the client and its art (into BUILD_DIR, build/ by default),
# and starts the client; arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
./scripts/setup.sh
BUILD_DIR="$build_dir" BUILD_TARGETS=corvessa ./scripts/build.sh
exec "$build_dir/corvessa" "$@"
