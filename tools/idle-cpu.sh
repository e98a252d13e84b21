#!/usr/bin/env bash
# Measures the processor time the game takes with its window shown, then hidden, under a virtual X
# display. Without a window manager nothing can iconify the window, so it is unmapped instead: the game
# sees the window hidden and takes the same path as when minimised.
#   tools/idle-cpu.sh [SECONDS] [GAME]   (default 10 s per phase, build/bin/inkcart); needs Xvfb and xdotool
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
binary=${2:-build/bin/inkcart}
display=:$((90 + RANDOM % 100))
work=$(mktemp -d)
Xvfb "$display" -screen 0 540x960x24 >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1
"$binary" --data-dir "$work/data" --seed 3 >"$work/log" 2>&1 &
game=$!
sleep 5

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }  # user + system, in clock ticks
# share PHASE: the game's processor use over the next $seconds seconds, in % of one core
share() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v p="$1" \
    'BEGIN { printf "%s: %.1f %% of one core over %d s\n", p, 100 * d / hz / s, s }'
}
share shown
window=$(xdotool search --pid "$game" | head -1)
xdotool windowunmap "$window"
sleep 1
share hidden
xdotool windowmap "$window"
sleep 1
share "shown again"
