/*
 * Reads an arena file into an ArenaDefinition. Load fetches the JSON and FromJson starts from the
 * struct's defaults, replaces what the file names and checks sizes, delay and wall order before
 * the definition is handed out.
 */
#include "battle/match/ArenaDefinition.h"

#include "engine/assets/Assets.h"

namespace battle::match {

namespace {

using engine::assets::Reader;

// The fallback is replaced whole: once the key is there, x and y are both read without a default.
glm::vec2 Point(const Reader& r, std::string_view key, glm::vec2 fallback) {
  if (!r.Has(key)) return fallback;
  const Reader p = r.Child(key);
  return {static_cast<float>(p.Number("x")), static_cast<float>(p.Number("y"))};
}

// Missing keys fall back one by one: a leftWall holding only x = -15 keeps bottom -10, width 1 and
// height 30.
ArenaBox Box(const Reader& r, ArenaBox fallback) {
  ArenaBox b;
  b.x = static_cast<float>(r.Number("x", fallback.x));
  b.bottom = static_cast<float>(r.Number("bottom", fallback.bottom));
  b.width = static_cast<float>(r.Number("width", fallback.width));
  b.height = static_cast<float>(r.Number("height", fallback.height));
  if (b.width <= 0) r.Fail("width", "must be above 0");
  if (b.height <= 0) r.Fail("height", "must be above 0");
  return b;
}

// A missing key means no such gate, while an empty object gives the ArenaBox defaults, a 1 by 1
// box standing on the origin.
std::optional<ArenaBox> OptionalBox(const Reader& r, std::string_view key) {
  if (!r.Has(key)) return std::nullopt;
  return Box(r.Child(key), {});
}

}  // namespace

ArenaDefinition ArenaDefinition::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  return FromJson(std::string(path), engine::assets::Assets::ReadJson(file));
}

ArenaDefinition ArenaDefinition::FromJson(std::string path, const engine::json::Value& value) {
  ArenaDefinition d;
  const Reader r(path + ".json", value);
  if (!value.IsObject()) r.Fail("(root)", "expected an object");
  d.playerSpawn = Point(r, "playerSpawn", d.playerSpawn);
  d.enemySpawn = Point(r, "enemySpawn", d.enemySpawn);
  if (r.Has("killingPlane")) d.killingPlane = static_cast<float>(r.Number("killingPlane"));
  if (r.Has("leftWall")) d.leftWall = Box(r.Child("leftWall"), d.leftWall);
  if (r.Has("rightWall")) d.rightWall = Box(r.Child("rightWall"), d.rightWall);
  d.stopper = OptionalBox(r, "stopper");
  d.bridge = OptionalBox(r, "bridge");
  d.trigger = OptionalBox(r, "trigger");
  d.entranceDelay = static_cast<float>(r.Number("entranceDelay", d.entranceDelay));
  if (d.entranceDelay < 0) r.Fail("entranceDelay", "must not be negative");
  // Checked after both walls are read, since a file may move just one: leftWall at x 40 fails
  // against the default rightWall at 32.
  if (d.leftWall.x >= d.rightWall.x) r.Fail("rightWall", "must stand right of leftWall");
  d.path = std::move(path);
  d.file = value;
  return d;
}

}  // namespace battle::match
