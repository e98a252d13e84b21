/*
 * Works out the gates of an arena from its shape and its file. Fitted derives a bridge and a
 * trigger from walls, ground and killing plane; FromJson starts from that result and lets the
 * file's "gates" object replace single gates.
 */
#include "battle/match/ArenaGates.h"

#include <algorithm>

#include "battle/arena/ArenaShape.h"
#include "battle/match/LevelPlan.h"
#include "engine/assets/Assets.h"

namespace battle::match {

namespace {

using engine::assets::Reader;

constexpr float kBridgeThickness = 0.6f;
constexpr float kBridgeOverlap = 2;  // onto the ground at each end
constexpr float kTriggerInset = 3;   // from the entrance wall
constexpr float kTriggerHeight = 40;

// A gate in the file replaces the fitted one whole: its four numbers are read without defaults, so
// none is mixed in from the fallback.
std::optional<ArenaBox> ReadBox(const Reader& r, std::string_view key, std::optional<ArenaBox> fallback) {
  if (!r.Has(key)) return fallback;
  const Reader b = r.Child(key);
  ArenaBox box{static_cast<float>(b.Number("x")), static_cast<float>(b.Number("bottom")),
               static_cast<float>(b.Number("width")), static_cast<float>(b.Number("height"))};
  if (box.width <= 0) b.Fail("width", "must be above 0");
  if (box.height <= 0) b.Fail("height", "must be above 0");
  return box;
}

}  // namespace

ArenaGates ArenaGates::Fitted(const arena::ArenaShape& shape) {
  ArenaGates g;
  // Over the water between this arena's ground and the next one's, which is laid out like this one.
  float groundLeft = shape.leftWallX, groundRight = shape.rightWallX;
  // The search starts at the walls and can only widen: with the right wall at 32 and an outline
  // point at 40, groundRight becomes 40.
  for (const arena::GroundBlock& block : shape.ground)
    for (glm::vec2 p : block.outline) {
      groundLeft = std::min(groundLeft, p.x);
      groundRight = std::max(groundRight, p.x);
    }
  // Both ends reach 2 units over ground: with groundRight 32 the bridge starts at 30, and it ends
  // 2 units past the next arena's left ground edge.
  const float from = groundRight - kBridgeOverlap;
  const float to = groundLeft + kSequenceArenaSpacing + kBridgeOverlap;
  const float top = shape.GroundHeightAt(from);
  // The bottom lies one thickness below the ground height, so the bridge's upper edge is level
  // with the ground at its start.
  g.bridge = ArenaBox{(from + to) / 2, top - kBridgeThickness, to - from, kBridgeThickness};
  // With the left wall at -12 and the killing plane at -9, the trigger is centred on x -9 and
  // reaches from y -9 up to 31.
  g.trigger = ArenaBox{shape.leftWallX + kTriggerInset, shape.killingPlaneY, 1, kTriggerHeight};
  return g;
}

ArenaGates ArenaGates::FromJson(const engine::json::Value& arenaFile, std::string_view file,
                                const arena::ArenaShape& shape) {
  ArenaGates g = Fitted(shape);
  if (!arenaFile.Find("gates")) return g;
  const Reader r = Reader(std::string(file), arenaFile).Child("gates");
  // Fitted makes no stopper, so one exists only when the file names it.
  g.stopper = ReadBox(r, "stopper", std::nullopt);
  g.bridge = ReadBox(r, "bridge", g.bridge);
  g.trigger = ReadBox(r, "trigger", g.trigger);
  g.entranceDelay = static_cast<float>(r.Number("entranceDelay", g.entranceDelay));
  if (g.entranceDelay < 0) r.Fail("entranceDelay", "must not be negative");
  return g;
}

}  // namespace battle::match
