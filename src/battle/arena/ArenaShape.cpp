/*
 * Turns an arena's JSON file into a checked ArenaShape and answers height queries on it. Load
 * reads the ground blocks first, then the spawns, walls and scenery, passing the struct's defaults
 * as fallbacks for optional keys. A bad value ends the load through Reader::Fail, so a caller gets
 * a checked shape or an exception. GroundHeightAt works on the loaded outlines alone and reads no
 * file.
 */
#include "battle/arena/ArenaShape.h"

#include <algorithm>
#include <filesystem>

#include "battle/arena/AssetValues.h"

namespace battle::arena {

namespace {

using engine::assets::Reader;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Convex with no three points in a line, in either winding.
bool IsConvex(const std::vector<glm::vec2>& p) {
  // The first turn sets the expected sign and a later turn of the opposite sign rejects the
  // outline. The square (0,0), (1,0), (1,1), (0,1) turns by +1 at each corner, and by -1 when
  // listed backwards; both pass. A repeated point gives a zero turn and is rejected.
  float sign = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    const float turn = Cross(b - a, c - b);
    if (std::abs(turn) < 1e-5f) return false;
    if (sign == 0) sign = turn;
    if (turn * sign < 0) return false;
  }
  return true;
}

GroundBlock ReadBlock(const Reader& r) {
  GroundBlock b;
  const Reader outline = r.Child("outline");
  // The count is checked before IsConvex runs, whose corner test needs at least three points.
  if (!outline.value().IsArray() || outline.Size() < 3 || outline.Size() > 8)
    r.Fail("outline", "expected 3 to 8 points");
  for (size_t i = 0; i < outline.Size(); ++i) {
    const auto& point = outline.value().AsArray()[i];
    if (!point.IsArray() || point.Size() != 2 || !point.AsArray()[0].IsNumber() ||
        !point.AsArray()[1].IsNumber())
      r.Fail("outline[" + std::to_string(i) + "]", "expected [x, y]");
    b.outline.emplace_back(point.AsArray()[0].AsDouble(), point.AsArray()[1].AsDouble());
  }
  if (!IsConvex(b.outline)) r.Fail("outline", "must be convex");
  b.depth = static_cast<float>(r.Number("depth", b.depth));
  if (b.depth <= 0) r.Fail("depth", "must be positive");
  b.grassColor = ReadColor3(r, "grass", b.grassColor);
  b.earthColor = ReadColor3(r, "earth", b.earthColor);
  b.friction = static_cast<float>(r.Number("friction", b.friction));
  b.overhead = r.Bool("overhead", b.overhead);
  return b;
}

SceneryDef ReadScenery(const Reader& r) {
  SceneryDef s;
  s.seed = static_cast<uint64_t>(r.Int("seed", 1));
  s.islands = r.Int("islands", s.islands);
  s.trees = r.Int("trees", s.trees);
  s.rocks = r.Int("rocks", s.rocks);
  s.clouds = r.Int("clouds", s.clouds);
  s.farZ = static_cast<float>(r.Number("farZ", s.farZ));
  // The limits are inclusive, and the pairs let the failure name the offending key.
  for (auto [key, n] :
       {std::pair{"islands", s.islands}, {"trees", s.trees}, {"rocks", s.rocks}, {"clouds", s.clouds}})
    if (n < 0 || n > 40) r.Fail(key, "expected 0 to 40");
  return s;
}

}  // namespace

ArenaShape ArenaShape::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  const Reader r(std::string(file), json);
  ArenaShape a;
  a.name = r.String("name", std::filesystem::path(file).stem().string());
  const Reader ground = r.Child("ground");
  if (!ground.value().IsArray() || ground.Size() == 0) r.Fail("ground", "expected a list of blocks");
  for (size_t i = 0; i < ground.Size(); ++i) a.ground.push_back(ReadBlock(ground.At(i)));
  a.playerSpawn = ReadVec2(r, "playerSpawn", a.playerSpawn);
  a.enemySpawn = ReadVec2(r, "enemySpawn", a.enemySpawn);
  a.leftWallX = static_cast<float>(r.Number("leftWallX", a.leftWallX));
  a.rightWallX = static_cast<float>(r.Number("rightWallX", a.rightWallX));
  if (a.rightWallX <= a.leftWallX) r.Fail("rightWallX", "must be right of leftWallX");
  // This runs after both walls are known and also covers default spawns: a file that sets
  // leftWallX to 0 but omits playerSpawn fails, since the default x of -2 is outside. A spawn
  // exactly on a wall fails too.
  for (auto [key, x] : {std::pair{"playerSpawn", a.playerSpawn.x}, {"enemySpawn", a.enemySpawn.x}})
    if (x <= a.leftWallX || x >= a.rightWallX) r.Fail(key, "must lie between the walls");
  a.wallHeight = static_cast<float>(r.Number("wallHeight", a.wallHeight));
  a.killingPlaneY = static_cast<float>(r.Number("killingPlaneY", a.killingPlaneY));
  if (r.Has("scenery")) a.scenery = ReadScenery(r.Child("scenery"));
  return a;
}

std::vector<std::string> ArenaShape::List() { return engine::assets::Assets::List(kFolder, ".json"); }

float ArenaShape::GroundHeightAt(float x) const {
  float top = killingPlaneY;
  for (const GroundBlock& b : ground) {
    if (b.overhead) continue;
    const auto& p = b.outline;
    // Undersides are measured as well, but the maximum lets the top edge win.
    for (size_t i = 0; i < p.size(); ++i) {
      const glm::vec2 a = p[i], c = p[(i + 1) % p.size()];
      if (x < std::min(a.x, c.x) || x > std::max(a.x, c.x)) continue;
      // A vertical edge would divide by zero, so its upper end is taken. Otherwise the height is
      // interpolated: from (0,0) to (4,2), x = 1 gives 0.5.
      const float y = a.x == c.x ? std::max(a.y, c.y) : a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x);
      top = std::max(top, y);
    }
  }
  return top;
}

}  // namespace battle::arena
