#!/usr/bin/env bash
# scripts/run.sh and scripts/world.sh with a stand-in cmake that records what it is asked to
# build and prints a page of build output: run.sh builds the client (its art comes with it)
# and starts it; world.sh builds the world and the art, and the world's address (the real
# world, given as $1) is the last line on the screen before the world's own lines.
set -euo pipefail
world_bin=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
world_pid=""
cleanup() {
  if [ -n "$world_pid" ]; then kill "$world_pid" 2>/dev/null || true; wait "$world_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin"
build="$work/build"

cat >"$work/bin/cmake" <<STANDIN
#!/usr/bin/env bash
echo "\$*" >>"$work/cmake.log"
if [ "\$1" = "--build" ]; then
  for i in \$(seq 1 60); do echo "[ \$i%] Building CXX object src/Part\$i.cpp.o"; done
  mkdir -p "$build/tools/world" "$build/res/server"
  printf '#!/bin/sh\necho "client started: \$*"\n' >"$build/corvessa"
  chmod +x "$build/corvessa"
  ln -sf "$world_bin" "$build/tools/world/corvessa-world"
fi
STANDIN
# Every package counts as installed, so that the set-up step installs nothing.
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query"
export PATH="$work/bin:$PATH" BUILD_DIR="$build"

fail() {
  echo "FAIL: $*"
  echo "--- cmake calls"; cat "$work/cmake.log" 2>/dev/null || true
  echo "--- output"; cat "$work/out" 2>/dev/null || true
  exit 1
}
build_call() { grep -- '^--build' "$work/cmake.log" || true; }

# The client: one build call for the client alone, then the client with the arguments.
"$repo/scripts/run.sh" --frames 3 >"$work/out" 2>&1 || fail "run.sh failed"
calls=$(build_call)
[ "$(echo "$calls" | wc -l)" -eq 1 ] || fail "run.sh built more than once"
targets=$(echo "$calls" | grep -o -- '--target [^ ]*' | tr '\n' ' ')
[ "$targets" = "--target corvessa " ] || fail "run.sh built '$targets', not the client alone"
grep -q '^client started: --frames 3$' "$work/out" || fail "the client did not start with the arguments"

# The world: the world and the art, quiet, then the world's lines with the address last.
rm -f "$work/cmake.log"
"$repo/scripts/world.sh" --seed 5 >"$work/out" 2>&1 &
world_pid=$!
for _ in $(seq 1 600); do
  grep -q '^world server_list_host=' "$work/out" && break
  kill -0 "$world_pid" 2>/dev/null || fail "world.sh ended early"
  sleep 0.1
done
grep -q '^world server_list_host=' "$work/out" || fail "no address within a minute"
targets=$(build_call | grep -o -- '--target [^ ]*' | tr '\n' ' ')
[ "$targets" = "--target corvessa-world --target corvessa_art " ] || fail "world.sh built '$targets'"
grep -q 'Building CXX' "$work/out" && fail "the build output is on the screen"
grep -q -- '--pictures' "$work/cmake.log" && fail "cmake was given the world's arguments"
host=$(sed -n 's/^world server_list_host=//p' "$work/out")
port=${host##*:}
# A request makes the world print a line of its own; the address stays right above it.
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /storage/servers.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3
cat <&3 >/dev/null || true
exec 3<&-
for _ in $(seq 1 300); do
  grep -q 'http GET /storage/servers.txt' "$work/out" && break
  sleep 0.1
done
grep -q 'http GET /storage/servers.txt' "$work/out" || fail "the world printed no line of its own"
before=$(grep -B1 -m1 'http GET /storage/servers.txt' "$work/out" | head -n 1)
case "$before" in
  "world server_list_host="*) ;;
  *) fail "the line above the world's first own line is '$before'" ;;
esac
last_build=$(grep -n 'Building\|^\[' "$work/out" | tail -n 1 | cut -d: -f1)
address=$(grep -n '^world server_list_host=' "$work/out" | cut -d: -f1)
[ -z "$last_build" ] || [ "$last_build" -lt "$address" ] || fail "build output after the address"
echo "PASS: each script builds what it runs and the address is the last line before the world's"
