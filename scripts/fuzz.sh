#!/usr/bin/env bash
# Builds the frame fuzzer with clang and runs it for a bounded time (FUZZ_SECONDS, 60 by
# default) on the corpus kept in fuzz/corpus/frames. New inputs it finds go to a scratch
# folder; a crash or a time-out leaves its input in the build folder and fails the script:
# keep that input in the corpus once the fault is mended. FUZZ_BINARY runs a fuzzer built
# elsewhere instead of building one; FUZZ_JOBS bounds the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
fuzzer=${FUZZ_BINARY:-}

if [ -z "$fuzzer" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVESSA_FUZZ=ON -DCORVESSA_TESTS=OFF -DCORVESSA_BENCH=OFF >/dev/null
  cmake --build "$build_dir" --target corvessa_fuzz_frames -j"${FUZZ_JOBS:-$(nproc)}"
  fuzzer="$build_dir/fuzz/corvessa_fuzz_frames"
fi
mkdir -p "$build_dir"

# Everything of the run goes here, the fuzzer's own scratch folder too (through TMPDIR): a
# run that times out, crashes or is interrupted ends without the fuzzer's clean-up, but never
# without this one.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/inputs"
TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$build_dir/" "$scratch/inputs" fuzz/corpus/frames
