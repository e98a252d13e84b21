#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the sources of the game, its tools and benchmarks, using
# the compile commands of the tidy preset: tools/tidy.sh [FILE-REGEX]. Exits non-zero on any finding.
# That preset compiles each source alone (the default build batches them), and is only configured:
# configured again each time, so that it lists new sources.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
cmake --preset tidy >/dev/null
jobs="${INKCART_JOBS:-$(nproc)}"
run-clang-tidy -quiet -j "$jobs" -p build-tidy "${1:-$here/(src|tools|benchmarks)/.*\.cpp$}" >build-tidy/tidy.log 2>&1 || {
  grep -E "(error|warning): " build-tidy/tidy.log | sort -u | head -50
  echo "clang-tidy found the problems above (whole log: build-tidy/tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings"
