#!/usr/bin/env bash
# Measures what the tests reach: builds with clang's source-based coverage into its own folder
# (COV_BUILD_DIR, build-cov by default; removed at the end unless KEEP_COV_BUILD=1), runs the
# whole suite, then the kept fuzz corpus alone (through the test that feeds it the fuzzer's
# way), and prints line and branch coverage per folder of src/ for each.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute: each test runs in its own folder, and the counters' path is read there.
build_dir=$(realpath -m "${COV_BUILD_DIR:-build-cov}")
# The suites' output outlives the build folder.
log_dir=$(realpath -m "${TMPDIR:-/tmp}")
jobs=${COV_JOBS:-$(nproc)}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_NO_SIGNAL_HANDLERS=1

if [ "${KEEP_COV_BUILD:-0}" != "1" ]; then trap 'rm -rf "$build_dir"' EXIT; fi
# Only the libraries of src/ carry counters (CORVESSA_COVERAGE); optimised, since the counters
# belong to regions of the source, so optimisation leaves the figures exact.
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVESSA_BENCH=OFF \
  -DCORVESSA_COVERAGE=ON >/dev/null
cmake --build "$build_dir" -j"$jobs"

# The programs whose counters are read: the client, the world and every test program.
objects=("$build_dir/corvessa")
while IFS= read -r exe; do objects+=(-object "$exe"); done < <(find "$build_dir/tests" -maxdepth 1 -type f -name 'tests_*' -perm -u+x)

# Runs ctest with the counters written under the folder given, then prints the table.
measure() {
  local name=$1 profiles=$2
  shift 2
  # Each program merges its counters into a pool of eight files as it ends, not one file a run.
  rm -rf "$profiles" && mkdir -p "$profiles"
  local log="$log_dir/corvessa-coverage-$(basename "$profiles").log"
  LLVM_PROFILE_FILE="$profiles/%8m.profraw" ctest --test-dir "$build_dir" "$@" >"$log" 2>&1 ||
    echo "($name: some tests failed; see $log)"
  llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles.profdata"
  llvm-cov export -summary-only -instr-profile="$profiles.profdata" "${objects[@]}" >"$profiles.json"
  echo "== $name"
  python3 - "$profiles.json" "$PWD/src/" <<'EOF'
import json, sys
data, src = json.load(open(sys.argv[1])), sys.argv[2]
folders = {}
for f in data["data"][0]["files"]:
    if not f["filename"].startswith(src):
        continue
    rel = f["filename"][len(src):]
    folder = rel.split("/")[0] if "/" in rel else "."
    t = folders.setdefault(folder, [0, 0, 0, 0])
    s = f["summary"]
    t[0] += s["lines"]["covered"]; t[1] += s["lines"]["count"]
    t[2] += s["branches"]["covered"]; t[3] += s["branches"]["count"]
pct = lambda a, b: f"{100.0 * a / b:5.1f} %" if b else "    -  "
print(f"| {'folder':<10} | lines   | branches |")
print(f"|{'-' * 12}|---------|----------|")
total = [0, 0, 0, 0]
for folder in sorted(folders):
    t = folders[folder]
    total = [a + b for a, b in zip(total, t)]
    print(f"| {folder:<10} | {pct(t[0], t[1])} | {pct(t[2], t[3])}  |")
print(f"| {'all':<10} | {pct(total[0], total[1])} | {pct(total[2], total[3])}  |")
EOF
}

measure "the suite" "$build_dir/cov-suite" --output-on-failure -j"$jobs"
measure "the fuzz corpus" "$build_dir/cov-corpus" -R '^FuzzCorpusTest\.'
