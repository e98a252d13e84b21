#!/usr/bin/env bash
# Walks every screen at 9:16 (540x960) and 9:21 (540x1260) with playtest and lays the shots out, one
# contact sheet per aspect, in docs/: contact-sheet-540x960.png and contact-sheet-540x1260.png.
#   tools/contact-sheet.sh [OUT_DIR]      (default docs)
# The walks are tests/plays/walk.play (standard configuration) and walk-everything.play (the fuller one).
# Needs ImageMagick's montage and convert; builds nothing: run tools/build.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
for tool in montage convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "contact-sheet: ImageMagick's '$tool' is missing; install ImageMagick to lay out the sheets" >&2
    exit 1
  fi
done
playtest=build/bin/playtest
if [ ! -x "$playtest" ]; then
  echo "contact-sheet: $playtest is missing; run tools/build.sh first" >&2
  exit 1
fi
mkdir -p "$out"
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays one walk at one size; its shots land in the size's folder.
walk() {
  local size=$1 config=$2 script=$3
  local data
  data=$(mktemp -d "$work/data.XXXX")
  mkdir -p "$work/$size"
  if ! (cd "$work/$size" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        "$root/$playtest" --size "$size" --data-dir "$data" --remote-config "$config" --seed 3 \
        --now 2026-12-29T10:00:00 "$root/tests/plays/$script" >"$work/$size-$config.log" 2>&1); then
    echo "contact-sheet: $script at $size failed; its log:" >&2
    grep -v '^\[info\]' "$work/$size-$config.log" | tail -20 >&2
    exit 1
  fi
}

for size in 540x960 540x1260; do
  walk "$size" standard walk.play
  walk "$size" everything walk-everything.play
  # Small tiles of few colours keep the sheet light; each is named after its shot.
  sheet="$out/contact-sheet-$size.png"
  (cd "$work/$size" && montage -label '%t' -pointsize 13 -background '#f4f1ea' \
     walk-*.png every-*.png -tile 8x -geometry 160x+5+5 "$work/sheet-$size.png")
  convert "$work/sheet-$size.png" -colors 96 "PNG8:$sheet"
  echo "contact-sheet: $sheet ($(ls "$work/$size" | wc -l) screens)"
done
