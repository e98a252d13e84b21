#!/usr/bin/env bash
# Plays a round in the real window under a virtual X display, with the mouse, and saves what it shows:
#   tools/window-shots.sh [OUT_DIR]      (default docs/screenshots)
# Needs Xvfb, xdotool, xwd and ImageMagick's convert; builds nothing: run ./play or tools/build.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
mkdir -p "$out"
width=540 height=960
display=:$((90 + RANDOM % 100))
data=$(mktemp -d)

Xvfb "$display" -screen 0 ${width}x${height}x24 >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1
./build/bin/inkcart --data-dir "$data" --seed 3 --size ${width}x${height} >/dev/null 2>&1 &
game=$!
sleep 4

# Fractions of the window to pixels.
at() { echo "$(awk "BEGIN{print int($1*$width)}") $(awk "BEGIN{print int($2*$height)}")"; }
move() { xdotool mousemove $(at "$1" "$2"); }
click() { move "$1" "$2"; xdotool click 1; }
shot() { xwd -root -silent | convert xwd:- -crop ${width}x${height}+0+0 -colors 200 "PNG8:$out/$1.png"; }
# A stroke through fraction points, a little at a time as a finger moves.
stroke() {
  move "$1" "$2"
  xdotool mousedown 1
  local x=$1 y=$2
  shift 2
  while [ $# -ge 2 ]; do
    for s in 1 2 3 4 5 6 7 8; do
      move "$(awk "BEGIN{print $x+($1-$x)*$s/8}")" "$(awk "BEGIN{print $y+($2-$y)*$s/8}")"
      sleep 0.03
    done
    x=$1 y=$2
    shift 2
  done
  xdotool mouseup 1
}

click 0.5 0.62           # accept the privacy choice
sleep 3
shot 1-drawing
stroke 0.2 0.62 0.35 0.5 0.65 0.5 0.8 0.62
sleep 1.5
shot 2-drawn
click 0.5 0.81           # FIGHT!
sleep 0.5
shot 3-fight-start
# Drive at the enemy: hold and drag right, again and again.
for round in 1 2 3 4 5 6; do
  move 0.3 0.75
  xdotool mousedown 1
  for s in $(seq 1 20); do
    move "$(awk "BEGIN{print 0.3+0.03*$s}")" 0.75
    sleep 0.1
  done
  xdotool mouseup 1
  [ "$round" = 2 ] && shot 4-fight
done
sleep 3
shot 5-later   # the result, once the fight has ended by then
echo "screenshots in $out"
