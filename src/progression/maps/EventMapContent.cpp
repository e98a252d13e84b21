/*
 * Reads the event map's JSON into an EventMapContent and checks the entries as it goes. A
 * malformed entry ends the load through the reader's Fail, so the caller gets either complete
 * content or an error that names the place. Pair serves every two-number entry: path points,
 * scenery positions and the ground size.
 */
#include "progression/maps/EventMapContent.h"

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace progression::maps {

using engine::assets::Reader;

namespace {

glm::vec2 Pair(const Reader& r) {
  // The size is checked before the elements are read, so a third number is an error and is not
  // silently ignored.
  if (r.Size() != 2) r.Fail("", "expected two numbers");
  auto number = [&r](size_t i) {
    const auto& v = r.At(i).value();
    if (!v.IsNumber()) r.At(i).Fail("", "expected a number");
    return static_cast<float>(v.AsDouble());
  };
  return {number(0), number(1)};
}

}  // namespace

EventMapContent EventMapContent::Load(const std::string& file) {
  const engine::json::Value root = engine::assets::Assets::ReadJson(file);
  const Reader r(file, root);
  EventMapContent c;
  const Reader origin = r.Child("origin");
  if (origin.Size() != 3) origin.Fail("", "expected x, y, z");
  for (int i = 0; i < 3; ++i) {
    const auto& v = origin.At(static_cast<size_t>(i)).value();
    if (!v.IsNumber()) origin.At(static_cast<size_t>(i)).Fail("", "expected a number");
    c.origin[i] = static_cast<float>(v.AsDouble());
  }
  c.hatIndex = r.Int("hatIndex", 0);
  const Reader fragments = r.Child("fragments");
  // Points are counted over all fragments: a single empty fragment passes, but a map with no point
  // at all does not.
  size_t count = 0;
  for (size_t i = 0; i < fragments.Size(); ++i) {
    const Reader points = fragments.At(i).Child("points");
    auto& out = c.fragments.emplace_back();
    for (size_t k = 0; k < points.Size(); ++k) out.push_back(Pair(points.At(k)));
    count += out.size();
  }
  if (count == 0) fragments.Fail("", "holds no point");
  const Reader scenery = r.Child("scenery");
  for (size_t i = 0; i < scenery.Size(); ++i) {
    const Reader s = scenery.At(i);
    // The seed may be left out and is then 1, while the kind must be one of the three names tested
    // below.
    Scenery item{.kind = s.String("kind"), .at = Pair(s.Child("at")), .seed = s.Int("seed", 1)};
    if (item.kind != "tree" && item.kind != "rock" && item.kind != "pond")
      s.Fail("kind", "is none of tree, rock and pond");
    c.scenery.push_back(std::move(item));
  }
  const Reader ground = r.Child("ground");
  c.groundSize = Pair(ground.Child("size"));
  c.groundCenterZ = static_cast<float>(ground.Number("centerZ"));
  const Reader cam = r.Child("camera");
  c.camera = {static_cast<float>(cam.Number("height")), static_cast<float>(cam.Number("back")),
              static_cast<float>(cam.Number("minDistance")), static_cast<float>(cam.Number("maxDistance"))};
  // The negated comparison rejects equal distances too: 8 and 8 fail, 8 and 34 pass.
  if (!(c.camera.minDistance < c.camera.maxDistance)) cam.Fail("minDistance", "must be below maxDistance");
  return c;
}

}  // namespace progression::maps
