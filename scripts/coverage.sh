#!/usr/bin/env bash
# Measures what the tests reach: builds with clang's source-based coverage into its own folder
# (COV_BUILD_DIR, build-cov by default; removed at the end unless KEEP_COV_BUILD=1), runs the
# whole suite, then the kept fuzz corpus alone (through the test that feeds it the fuzzer's
# way), and prints line and branch coverage per folder of src/ for each (COV_RUNS="corpus"
# measures only the corpus). The figures per file, and ctest's output, go beside TMPDIR's
# corvessa-coverage-*.log.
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
  # Each test program merges its counters into a small pool of files of its own as it ends,
  # not one file a run (see tests/CMakeLists.txt), the programs it starts inherit the name;
  # the few other processes (ctest's listing of each program's tests) write one file each.
  local counters="$build_dir/counters"
  rm -rf "$profiles" "$counters" && mkdir -p "$counters"
  local log="$log_dir/corvessa-coverage-$(basename "$profiles").log"
  LLVM_PROFILE_FILE="$counters/other-%p.profraw" ctest --test-dir "$build_dir" "$@" >"$log" 2>&1 ||
    echo "($name: some tests failed; see $log)"
  mv "$counters" "$profiles"
  if grep -q "LLVM Profile Error" "$log"; then echo "($name: some counters were not written; see $log)"; fi
  llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles.profdata"
  # The sources are named as each compile saw them (build-cov/../src/..., and the headers
  # through the include trees' links), so they are resolved before they are counted; a header
  # seen under several names counts once, a line or a branch reached under any of them.
  llvm-cov export -format=lcov -instr-profile="$profiles.profdata" "${objects[@]}" >"$profiles.lcov"
  echo "== $name"
  python3 - "$profiles.lcov" "$PWD/src/" "$log_dir/corvessa-coverage-$(basename "$profiles")-files.log" <<'EOF'
import os, sys
lcov, src, per_file = sys.argv[1], sys.argv[2], sys.argv[3]
files = {}
current = None
for line in open(lcov):
    if line.startswith("SF:"):
        path = os.path.realpath(line[3:].strip())
        current = files.setdefault(path, ({}, {})) if path.startswith(src) else None
    elif current is None:
        continue
    elif line.startswith("DA:"):
        at, count = line[3:].split(",")[:2]
        current[0][at] = current[0].get(at, False) or int(count) > 0
    elif line.startswith("BRDA:"):
        at, block, branch, count = line[5:].strip().split(",")
        key = (at, block, branch)
        current[1][key] = current[1].get(key, False) or (count != "-" and int(count) > 0)
# Per file (lines reached, lines, branches reached, branches) beside the logs; per folder here.
folders = {}
with open(per_file, "w") as out:
    for path in sorted(files):
        lines, branches = files[path]
        rel = path[len(src):]
        t = [sum(lines.values()), len(lines), sum(branches.values()), len(branches)]
        out.write("\t".join([rel] + [str(n) for n in t]) + "\n")
        folder = rel.split("/")[0] if "/" in rel else "."
        folders[folder] = [a + b for a, b in zip(folders.get(folder, [0, 0, 0, 0]), t)]
if not folders:
    sys.exit(f"no source of {src} in the counters: see {lcov}")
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

for run in ${COV_RUNS:-suite corpus}; do
  case $run in
    suite) measure "the suite" "$build_dir/cov-suite" --output-on-failure -j"$jobs" ;;
    corpus) measure "the fuzz corpus" "$build_dir/cov-corpus" -R '^FuzzCorpusTest\.EveryKeptInputRunsCleanly$' ;;
    *) echo "COV_RUNS: unknown run '$run' (suite, corpus)" >&2; exit 2 ;;
  esac
done
