/*
 * Turns an ArenaShape into scene objects. Build makes the root, then the ground blocks, walls,
 * spawn points and killing plane below it, and finally hangs the result of BuildScenery under the
 * same root. Ground meshes and their 2D colliders come from the same outline, so what is seen and
 * what is touched agree. Meshes go through Mesh::Shared under a text key, which has to tell apart
 * the shapes that differ. Scenery gets renderers but no colliders, so it takes no part in the
 * fight.
 */
#include "battle/arena/ArenaBuilder.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "battle/arena/VisualPresetManager.h"
#include "battle/effects/Debris.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace battle::arena {

namespace {

using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;
using engine::render::Shading;
using engine::scene::Object;
using engine::scene::Scene;

constexpr float kGrassBand = 0.55f;     // world units of grass over the earth, down the block's face
constexpr float kGrassOverhang = 0.3f;  // the band stands out of the earth, in z

// Spells out the depth and each point in order. std::to_string writes six decimals, so outlines
// that differ by less than that get the same key.
std::string Key(const std::vector<glm::vec2>& outline, float depth) {
  std::string key = "arena block " + std::to_string(depth);
  for (glm::vec2 p : outline) key += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  return key;
}

// The outward normal of the edge a→b for an outline of the given winding.
glm::vec2 OutwardNormal(glm::vec2 a, glm::vec2 b, bool counterClockwise) {
  // The points must differ, as a zero-length edge has no direction. For a counter-clockwise
  // outline the inside lies to the left, so the normal is the right-hand side: a floor edge
  // (0,0)→(1,0) gives (0,-1), down and out.
  const glm::vec2 d = glm::normalize(b - a);
  return counterClockwise ? glm::vec2(d.y, -d.x) : glm::vec2(-d.y, d.x);
}

// Sums the cross products of neighbouring points, which is twice the signed area; the modulo
// closes the outline from the last point to the first. The unit square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and is counter-clockwise. An area of 0 counts as clockwise.
bool CounterClockwise(const std::vector<glm::vec2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area > 0;
}

// Earth extruded from the outline, with a grass band along every edge that faces up.
Mesh BlockMesh(const GroundBlock& block) {
  Mesh m = MeshBuilder::Extrude(block.outline, block.depth);
  m.SetColor(glm::vec4(block.earthColor, 1));
  const bool ccw = CounterClockwise(block.outline);
  const auto& p = block.outline;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
    // The normal's y is the cosine of the slope, so 0.35 lets grass grow on slopes up to about 69
    // degrees. A 45-degree ramp (0.71) gets a band; a vertical side (0) and the underside (-1) do
    // not.
    if (OutwardNormal(a, b, ccw).y < 0.35f) continue;
    const glm::vec2 down{0, -kGrassBand};
    Mesh band = MeshBuilder::Extrude({a, b, b + down, a + down}, block.depth + kGrassOverhang);
    band.SetColor(glm::vec4(block.grassColor, 1));
    // The small lift keeps the band's top from lying in the same plane as the earth's top, where
    // the two would flicker.
    m.Append(band, glm::translate(glm::mat4(1), glm::vec3(0, 0.02f, 0)));
  }
  // Runs after the last Append so that the bands are faceted along with the earth.
  m.Facet();
  return m;
}

// Uses the bare outline, without the grass band's lift, so bodies rest 0.02 below the visible top
// of the grass.
engine::physics::ColliderDef2D BlockCollider(const GroundBlock& block) {
  return {.shape = engine::physics::Shape2D::polygon, .points = block.outline, .friction = block.friction};
}

Object& Point(Scene& scene, Object& parent, const char* name, glm::vec3 at) {
  Object& o = scene.Create(name, &parent);
  o.transform.localPosition = at;
  return o;
}

// A side wall stands from 12 below the arena's origin up to `height`. Its object sits kWallTopDrop below
// the top, so an exit wall sunk to world height -20 puts its top 4 below the ground line (-2) and a cart
// drives over it.
constexpr float kWallFoot = -12, kWallTopDrop = 16;

// The box offset undoes the lowered object position. With height 30 the top is 18, the object sits
// at 2 and the offset is 16 - 15 = 1, so the box is centred on 3 and spans -12 to 18. Moving the
// object moves the whole wall with it.
Object& Wall(Scene& scene, Object& parent, const char* name, float x, float height) {
  const float top = kWallFoot + height;
  Object& wall = Point(scene, parent, name, {x, top - kWallTopDrop, 0});
  wall.Add<engine::physics::Collider2D>(engine::physics::ColliderDef2D{
      .shape = engine::physics::Shape2D::box, .size = {1, height}, .offset = {0, kWallTopDrop - height / 2}});
  return wall;
}

// Angles are in degrees. The renderer is returned so that the caller can set flags such as
// receivesShadows or reach the new object.
MeshRenderer& AddMesh(Scene& scene, Object& parent, const char* name, engine::render::MeshPtr mesh,
                      Material material, glm::vec3 at, glm::vec3 euler = glm::vec3(0),
                      glm::vec3 scale = glm::vec3(1)) {
  Object& o = Point(scene, parent, name, at);
  o.transform.localRotation = glm::quat(glm::radians(euler));
  o.transform.localScale = scale;
  return o.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

// Facets inside the callback, so the mesh is finished before it is handed out under its key. The
// callback holds make by reference and is valid only during this call.
engine::render::MeshPtr Faceted(const std::string& key, const std::function<Mesh()>& make) {
  return Mesh::Shared(key, [&make] {
    Mesh m = make();
    m.Facet();
    return m;
  });
}

}  // namespace

ArenaObjects ArenaBuilder::Build(Scene& scene, const ArenaShape& shape, glm::vec3 origin, Object* parent) {
  ArenaObjects out;
  out.root = &scene.Create("Arena " + shape.name, parent);
  out.root->transform.localPosition = origin;
  out.ground = &Point(scene, *out.root, "Ground", glm::vec3(0));
  out.ground->tag = "Ground";
  for (size_t i = 0; i < shape.ground.size(); ++i) {
    const GroundBlock& block = shape.ground[i];
    auto mesh = Mesh::Shared(Key(block.outline, block.depth) + std::to_string(block.grassColor.x),
                             [&block] { return BlockMesh(block); });
    MeshRenderer& r = AddMesh(scene, *out.ground, "Block", mesh, Material{}, glm::vec3(0));
    r.receivesShadows = true;
    // The tag is set on the block as well as on its parent, because the collider sits on the
    // block.
    r.object().tag = "Ground";
    r.object().Add<engine::physics::Collider2D>(BlockCollider(block));
  }
  out.leftWall = &Wall(scene, *out.root, "LeftWall", shape.leftWallX, shape.wallHeight);
  out.rightWall = &Wall(scene, *out.root, "RightWall", shape.rightWallX, shape.wallHeight);
  out.playerSpawnPoint = &Point(scene, *out.root, "PlayerSpawnPoint", glm::vec3(shape.playerSpawn, 0));
  out.enemySpawnPoint = &Point(scene, *out.root, "EnemySpawnPoint", glm::vec3(shape.enemySpawn, 0));
  // The name matters to other code: a "ship" modifier searches the arena root for "KillingPlane"
  // to follow it.
  out.killingPlane =
      &Point(scene, *out.root, VisualPresetManager::kKillingPlaneName, {0, shape.killingPlaneY, 0});
  BuildScenery(scene, shape, origin).SetParent(out.root);
  // Debris lands on the first arena of a scene; later arenas of a sequence stand beside it.
  auto& profile = battle::effects::GroundProfile::Of(scene);
  // The closure outlives this call, so it copies the shape and origin. It converts world x to
  // arena x and the height back: with the origin at x = 100, world x 103 asks the shape for the
  // height at 3 and adds origin.y.
  if (!profile.heightAt)
    profile.heightAt = [shape, origin](float x) { return origin.y + shape.GroundHeightAt(x - origin.x); };
  return out;
}

Object& ArenaBuilder::BuildWater(Scene& scene, Object* parent, glm::vec4 color, glm::vec3 at,
                                 glm::vec2 size) {
  // One grid cell per 3 units, rounded down: 60 by 32 gives 20 by 10 cells. The key holds only the
  // size, since the colour belongs to the material.
  auto mesh = Mesh::Shared("arena water " + std::to_string(size.x) + "x" + std::to_string(size.y), [size] {
    return MeshBuilder::PlaneGrid(size, {static_cast<int>(size.x / 3), static_cast<int>(size.y / 3)});
  });
  Object& water = scene.Create("Water", parent);
  water.transform.SetPosition(at);
  water.Add<MeshRenderer>(mesh, Material{.shading = Shading::water, .color = color}).receivesShadows = true;
  return water;
}

Object& ArenaBuilder::BuildScenery(Scene& scene, const ArenaShape& shape, glm::vec3 origin) {
  Object& root = scene.Create("Scenery");
  root.transform.localPosition = origin;
  const SceneryDef& def = shape.scenery;
  // One generator, seeded by the shape, feeds all the scenery in turn. Adding, removing or moving
  // a draw shifts the placements that come after it.
  engine::base::Random random(def.seed);
  const float waterY = shape.killingPlaneY;
  const float mid = (shape.leftWallX + shape.rightWallX) * 0.5f;

  auto island = Faceted("scenery island", [] { return MeshBuilder::Sphere(1, 10, 6); });
  for (int i = 0; i < def.islands; ++i) {
    // Islands share a strip of 150 units around the arena's middle, one per slot, and stray up to
    // a quarter slot. Three islands have slots of 50 and centres at mid - 50, mid and mid + 50,
    // each give or take 12.5.
    const float span = 150.0f / std::max(1, def.islands);
    const float x = mid - 75 + span * (i + 0.5f) + random.Range(-span * 0.25f, span * 0.25f);
    const float z = def.farZ + random.Range(0.0f, 30.0f);
    const glm::vec3 size{random.Range(7.0f, 12.0f), random.Range(2.0f, 3.2f), random.Range(5.0f, 8.0f)};
    AddMesh(scene, root, "Island", island, Material{.color = engine::render::Rgb(0x8EDB6E)}, {x, waterY, z},
            {0, random.Range(0.0f, 180.0f), 0}, size)
        .receivesShadows = true;
    for (int t = 0; t < def.trees; ++t) {
      // Only seeds 1 to 16 occur, which caps the number of different tree meshes however many
      // trees are placed.
      const uint64_t seed = random.Next() % 16 + 1;
      auto tree =
          Mesh::Shared("scenery tree " + std::to_string(seed), [seed] { return MeshBuilder::Tree(seed, 5); });
      const float tx = x + random.Range(-0.55f, 0.55f) * size.x;
      const float tz = z + random.Range(-0.4f, 0.4f) * size.z;
      // Trees start at 0.7 of the island's vertical scale: a scale of 3 puts them 2.1 above the
      // water line.
      AddMesh(scene, root, "Tree", tree, Material{}, {tx, waterY + size.y * 0.7f, tz},
              {0, random.Range(0.0f, 360.0f), 0}, glm::vec3(random.Range(0.8f, 1.3f)));
    }
  }
  auto mountain = Faceted("scenery mountain", [] { return MeshBuilder::Cone(1, 1, 7); });
  // These five do not depend on the scenery definition. They stand 55 apart from mid - 110 to mid
  // + 110, give or take 10.
  for (int i = 0; i < 5; ++i) {
    const float x = mid - 110 + 55.0f * i + random.Range(-10.0f, 10.0f);
    const float h = random.Range(28.0f, 48.0f);
    AddMesh(scene, root, "Mountain", mountain, Material{.color = engine::render::Rgb(0xA9B6D9)},
            {x, waterY + h * 0.5f - 2, 150 + random.Range(0.0f, 30.0f)}, {0, random.Range(0.0f, 60.0f), 0},
            {h * 0.9f, h, h * 0.7f});
  }
  for (int i = 0; i < def.rocks; ++i) {
    // Seeds 100 to 111, so at most twelve different rock meshes.
    const uint64_t seed = 100 + random.Next() % 12;
    auto rock =
        Mesh::Shared("scenery rock " + std::to_string(seed), [seed] { return MeshBuilder::Rock(seed, 1); });
    // Beside the fight, never behind it, so that no rock reads as part of a cart.
    const bool left = i % 2 == 0;
    // Even rocks go left and odd ones right, from 1 unit inside the wall to 8 units outside it.
    const float x = left ? random.Range(shape.leftWallX - 8, shape.leftWallX + 1)
                         : random.Range(shape.rightWallX - 1, shape.rightWallX + 8);
    const float z = random.Range(1.0f, 3.5f);
    const float ground = shape.GroundHeightAt(x);
    const float s = random.Range(0.8f, 1.8f);
    // Where the ground lies below the water line the rock sits at the water line instead. Larger
    // rocks are raised more, by 0.3 of their scale. The first rock and every third after it take
    // the darker colour.
    AddMesh(scene, root, "Rock", rock, Material{.color = engine::render::Rgb(i % 3 ? 0xB8B4C9 : 0x9C98B8)},
            {x, std::max(ground, waterY) + 0.3f * s, z}, {0, random.Range(0.0f, 360.0f), 0}, glm::vec3(s));
  }
  auto cloud = Faceted("scenery cloud", [] { return MeshBuilder::Sphere(1, 9, 6); });
  for (int i = 0; i < def.clouds; ++i) {
    // Spread evenly over 120 units: four clouds centre on mid - 45, mid - 15, mid + 15 and mid +
    // 45 before the random shift. Their height counts from the arena's origin, not from the water
    // line.
    const float x = mid - 60 + 120.0f * (i + 0.5f) / std::max(1, def.clouds) + random.Range(-8.0f, 8.0f);
    AddMesh(scene, root, "Cloud", cloud, Material{.shading = Shading::unlit, .color = glm::vec4(1)},
            {x, 22 + random.Range(0.0f, 10.0f), 90 + random.Range(0.0f, 30.0f)}, glm::vec3(0),
            {random.Range(6.0f, 10.0f), random.Range(1.8f, 2.8f), 3});
  }
  return root;
}

}  // namespace battle::arena
