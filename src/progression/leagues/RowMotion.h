#pragma once

namespace progression::leagues {

// How one row of the table looks while the rows rearrange, `t` seconds after the move began: the row
// goes from place `from` to place `to` (0-based) in `duration` seconds. Knows no scene.
struct RowMotion {
  int from = 0, to = 0;
  float duration = 2;       // seconds
  float swellScale = 1.1f;  // the player's row, while its place changes

  bool Moved() const { return from != to; }
  // The place shown: it counts from the old one to the new over the move.
  int Place(float t) const;
  // The scale of the badge of place `badge`: the old place's shrinks away (0.5 s, in-back) after the
  // move, 0.2 s later per place; the new place's bounces in (1 s) 0.5 s after the move, 0.1 s later per
  // place. Unmoved, a row shows its own badge only.
  float Badge(int badge, float t) const;
  // The player's row grows over the first tenth of the move (quadratic in), holds, and shrinks back over
  // the last tenth (quadratic out); 1 when its place did not change.
  float Swell(float t) const;
  // Seconds until the badges of the top `badges` places have come to rest.
  float End(int badges) const;
};

}  // namespace progression::leagues
