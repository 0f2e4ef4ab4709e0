#!/usr/bin/env bash
# scripts/fuzz.sh with a fuzzer that ends as libFuzzer ends a timed-out run (the stand-in
# given as $1): the script fails with the fuzzer's status and leaves nothing in TMPDIR, the
# fuzzer's own scratch folder included, and nothing new in the kept corpus.
set -euo pipefail
standin=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
corpus_before=$(ls -A "$repo/fuzz/corpus/frames" | sort)

status=0
TMPDIR="$work/tmp" FUZZ_BINARY="$standin" FUZZ_BUILD_DIR="$work/artifacts" FUZZ_SECONDS=5 \
  "$repo/scripts/fuzz.sh" >"$work/out" 2>&1 || status=$?

fail() {
  echo "FAIL: $*"
  cat "$work/out"
  exit 1
}
[ "$status" -eq 70 ] || fail "status $status, not the fuzzer's time-out status 70"
data=$(sed -n 's/^data folder //p' "$work/out")
case "$data" in
  "$work/tmp/"*/corvessa-fuzz-*) ;;
  *) fail "the fuzzer's folder '$data' is not inside the script's scratch folder" ;;
esac
left=$(ls -A "$work/tmp")
[ -z "$left" ] || fail "left in TMPDIR after the time-out: $left"
[ "$(ls -A "$repo/fuzz/corpus/frames" | sort)" = "$corpus_before" ] || fail "the kept corpus changed"
echo "PASS: nothing of the timed-out run is left"
