#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the sources of the game, its tools and benchmarks, using
# the default build's compile commands: tools/tidy.sh [FILE-REGEX]. Exits non-zero on any finding.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
[[ -f build/compile_commands.json ]] || cmake --preset default >/dev/null
jobs="${INKCART_JOBS:-$(nproc)}"
run-clang-tidy -quiet -j "$jobs" -p build "${1:-$here/(src|tools|benchmarks)/.*\.cpp$}" >build/tidy.log 2>&1 || {
  grep -E "(error|warning): " build/tidy.log | sort -u | head -50
  echo "clang-tidy found the problems above (whole log: build/tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings"
