#!/usr/bin/env bash
# Configures (once) and builds a preset: tools/build.sh [PRESET] [TARGET...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
shift || true
dir="$here/build"
[[ "$preset" == default ]] || dir="$here/build-$preset"
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake --preset "$preset" -S "$here" >/dev/null
fi
jobs="${INKCART_JOBS:-$(nproc)}"
cmake --build "$dir" -j "$jobs" ${1:+--target "$@"}
