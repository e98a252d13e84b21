#pragma once
#include <array>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A filled rounded rectangle, with an optional outline and a darker lower edge, or a texture
// ("icons/coin.svg" or a PNG under the assets folder) tinted by `color`. Lengths in design units.
class Image : public scene::Comp<Image, Graphic> {
 public:
  float cornerRadius = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  float edgeDepth = 0;  // height of the lower edge, inside the box
  // How far the face is pushed down onto its edge: the bottom stays, the top and the face go down.
  // A pressed button sets it together with its Rect's offset.
  float sunk = 0;
  Color edgeColor{0, 0, 0, 0.35f};
  std::string texture;  // empty: a shape
  // SVG textures only: the drawing's placeholder colours #FF00FF and #00FFFF are painted with these
  // (before the tint). A swatch with alpha 0 leaves its placeholder as drawn.
  std::array<Color, 2> swatches{Color{0}, Color{0}};
  bool preserveAspect = true;
  // Textures only: degrees clockwise about the box's centre, as drawn; hit tests keep the upright box.
  float rotation = 0;
};

}  // namespace engine::ui
