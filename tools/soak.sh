#!/usr/bin/env bash
# Plays the game long and at random under every packaged remote configuration, then shorter under
# configurations drawn from seeds (flags at random, numbers at their extremes). Each run must end with a
# round that reaches the drawing screen again; playtest itself fails on a crash, a dead end, a negative
# balance or a missing sound, text or asset, and a run that outlasts its time limit counts as hung.
#   tools/soak.sh [--short] [--drawn] [BUILD-DIR]     BUILD-DIR defaults to build-sanitize
# --short is the form CI runs; --drawn plays only the drawn configurations. INKCART_JOBS runs that many
# plays side by side (default 2).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
short=0 drawnOnly=0
[[ "${1:-}" == --short ]] && { short=1; shift; }
[[ "${1:-}" == --drawn ]] && { drawnOnly=1; shift; }
build="${1:-$here/build-sanitize}"
playtest="$build/bin/playtest"
[[ -x "$playtest" ]] || { echo "soak: no $playtest; build it first (tools/build.sh sanitize playtest)" >&2; exit 1; }
if ((short)); then
  packaged="rounds 3|monkey 600|rounds 1" drawn="rounds 2|monkey 300|rounds 1" seeds=3 limit=900
else
  packaged="rounds 100|monkey 20000|rounds 1" drawn="rounds 10|monkey 2000|rounds 1" seeds=24 limit=14400
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/inkcart-soak.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# play NAME SCRIPT OPTION...: one run on a fresh data folder; its output goes to NAME.log.
play() {
  local name="$1" steps="$2"
  shift 2
  mkdir -p "$work/$name"
  if tr '|' '\n' <<<"$steps" | timeout "$limit" "$playtest" --data-dir "$work/$name" --seed 7 "$@" - \
    >"$work/$name.log" 2>&1; then
    echo "soak: $name passed"
  else
    local code=$?
    ((code == 124)) && echo "soak: $name hung (no end after $limit s)" >>"$work/$name.log"
    echo "soak: $name FAILED (exit $code):" >&2
    tail -20 "$work/$name.log" >&2
    return 1
  fi
}
export -f play
export work limit playtest

{
  for file in "$here"/assets/remote-configs/*.json; do
    ((drawnOnly)) && break
    config="$(basename "$file" .json)"
    printf '%s\0%s\0--remote-config\0%s\0' "$config" "$packaged" "$config"
  done
  for ((seed = 1; seed <= seeds; ++seed)); do printf 'drawn%s\0%s\0--drawn-config\0%s\0' "$seed" "$drawn" "$seed"; done
} | xargs -0 -n 4 -P "${INKCART_JOBS:-2}" bash -c 'play "$@"' _
