#!/usr/bin/env bash
# Checks that the C++ files changed since the style was applied (or since FORMAT_BASE) are as
# .clang-format lays them out; a file that is not names itself and the command that mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "format check: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if git rev-parse --git-dir >/dev/null 2>&1; then
  base=${FORMAT_BASE:-$(git log -n1 --format=%H -- .clang-format)}
  if [ -n "$base" ]; then
    mapfile -t files < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h';
                           git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
  else
    # The style is not committed yet: every file.
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  fi
else
  mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'format check: not laid out as .clang-format says: %s\n' "${bad[@]}" >&2
  echo "format check: mend with: clang-format -i <file>" >&2
  exit 1
fi
echo "format check: ${#files[@]} changed files laid out as .clang-format says"
