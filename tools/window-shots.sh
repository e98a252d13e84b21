#!/usr/bin/env bash
# Plays rounds in the real window under a virtual X display, with the mouse, and saves what it shows:
# the drawing, the fight, a win, a loss and a rank-up (a second run from a record one win short of it).
#   tools/window-shots.sh [OUT_DIR]      (default docs/screenshots)
# Needs Xvfb, xdotool and ImageMagick's import; builds nothing: run ./play or tools/build.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "window-shots: '$tool' is missing (Xvfb, xdotool and ImageMagick are needed)" >&2
    exit 1
  fi
done
out=${1:-docs/screenshots}
mkdir -p "$out"
width=540 height=960
display=:$((90 + RANDOM % 100))
work=$(mktemp -d)
log=$work/game.log

Xvfb "$display" -screen 0 ${width}x${height}x24 >/dev/null 2>&1 &
xvfb=$!
game=""
stop_game() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  game=""
}
cleanup() {
  stop_game
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

# Starts the game on a data folder; the log tells the script how each fight ended.
start_game() {
  : >"$log"
  ./build/bin/inkcart --data-dir "$1" --remote-config "${2:-standard}" --seed 3 --size ${width}x${height} \
    >>"$log" 2>&1 &
  game=$!
  sleep 4
}

# Fractions of the window to pixels.
at() { echo "$(awk "BEGIN{print int($1*$width)}") $(awk "BEGIN{print int($2*$height)}")"; }
move() { xdotool mousemove $(at "$1" "$2"); }
click() { move "$1" "$2"; xdotool click 1; }
shot() { import -window root -crop ${width}x${height}+0+0 -colors 200 "PNG8:$out/$1.png"; }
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
# One held drag across the lower screen in direction $1 (1 right, -1 left), over $2 steps.
sweep() {
  local from
  from=$(awk "BEGIN{print 0.5-($1)*0.4}")
  move "$from" 0.75
  xdotool mousedown 1
  for s in $(seq 1 "$2"); do
    move "$(awk "BEGIN{print $from+($1)*0.8*$s/$2}")" 0.75
    sleep 0.02
  done
  xdotool mouseup 1
}
# Drives in direction $1 until the log shows pattern $2, backing off now and then as a player does when
# the carts lock together; gives up after $3 sweeps.
drive_until() {
  for n in $(seq 1 "$3"); do
    grep -qE "$2" "$log" && return 0
    if [ $((n % 5)) = 0 ]; then sweep $((-$1)) 12; else sweep "$1" 40; fi
    grep -qE "$2" "$log" && return 0
  done
  echo "no '$2' after $3 sweeps" >&2
  return 1
}
# Drives until the round is won; a lost fight is taken again as the free revenge, a stalled one restarted,
# as a player would. The first try reads the fight under way (it may be won already); the log is emptied
# for each further try (the game appends to it).
win_round() {
  for attempt in 1 2 3 4 5; do
    [ "$attempt" = 1 ] || {
      draw_and_fight
      : >"$log"
    }
    drive_until 1 "The whole battle won|LOSE" 50 || true
    grep -q "The whole battle won" "$log" && return 0
    if grep -q "LOSE" "$log"; then
      sleep 3
      click 0.5 0.54 # REVENGE
    else
      click 0.5 0.927 # RESTART
    fi
    sleep 4
    click 0.5 0.735 # close a test ad, if one shows
    sleep 3
  done
  return 1
}
# The seasonal event's intro opens by itself in a player's first session while the event runs.
# The log says when it shows; a slow start may bring it late.
close_event_intro() {
  for _ in $(seq 1 20); do grep -q "auto popup shown" "$log" && break; sleep 0.5; done
  sleep 1
  click 0.84 0.167 # its close button; an empty spot of the drawing screen otherwise
  sleep 1.5
}
# FIGHT! stands above the tab bar, higher from the second game on, when the bar has more tabs. The stroke
# joins the wheels and the seat where a new player's cart stands; a later game's stands higher, over the
# parts tray, and takes a stroke of its own.
fight_y=0.917
stroke_points="0.2 0.62 0.35 0.5 0.65 0.5 0.8 0.62"
draw_and_fight() {
  # shellcheck disable=SC2086 # the points are words
  stroke $stroke_points
  sleep 1.5
  [ "${1:-}" = shots ] && shot 2-drawn
  click 0.537 "$fight_y" # FIGHT!
  sleep 0.5
}

# A new player: the first round is won, the second lost.
start_game "$work/new"
click 0.5 0.62 # accept the privacy choice
sleep 3
close_event_intro
shot 1-drawing
draw_and_fight shots
shot 3-fight-start
sweep 1 20
shot 4-fight
win_round
sleep 2.5
shot 5-win
click 0.55 0.72 # NEXT
sleep 4
click 0.5 0.735 # close the test ad between rounds
sleep 3
click 0.84 0.167 # the event's offer opens by itself on the second drawing screen: its close button
sleep 1.5
# A stroke that touches nothing of the cart: its wheels fall off and the rider hits the ground.
stroke 0.58 0.4 0.84 0.4
sleep 1.5
fight_y=0.81
click 0.537 "$fight_y" # FIGHT!
for _ in $(seq 1 20); do grep -q "LOSE" "$log" && break; sleep 0.5; done
sleep 3
shot 6-game-over
stop_game

# A player one win short of the next rank. Every tenth level is a boss's; the boss fights are switched off
# here, so that the plain strokes of this script can win the round that ranks up.
mkdir -p "$work/ranked"
sed 's/"BossFight": true/"BossFight": false/' assets/remote-configs/standard.json >"$work/no-boss.json"
cat >"$work/ranked/preferences.json" <<'JSON'
{"sdk.privacy.chosen": 1, "MySettings": "{\"gamesWin\": 9, \"gamesPlayed\": 12}"}
JSON
start_game "$work/ranked" "$work/no-boss.json"
stroke_points="0.34 0.565 0.47 0.5 0.65 0.565 0.72 0.5"
sleep 2
close_event_intro
draw_and_fight
if win_round; then
  sleep 3
  shot 7-rank-up
else
  echo "the round that ranks up was not won: no 7-rank-up shot" >&2
fi
echo "screenshots in $out"
