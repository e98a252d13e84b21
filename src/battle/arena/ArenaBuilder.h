#pragma once
#include <glm/glm.hpp>

#include "battle/arena/ArenaShape.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

// The objects an arena's gameplay reads, all below its root.
struct ArenaObjects {
  engine::scene::Object* root = nullptr;
  engine::scene::Object* playerSpawnPoint = nullptr;
  engine::scene::Object* enemySpawnPoint = nullptr;
  engine::scene::Object* leftWall = nullptr;
  engine::scene::Object* rightWall = nullptr;
  engine::scene::Object* killingPlane = nullptr;  // named "KillingPlane"; its height is the water line
  engine::scene::Object* ground = nullptr;        // the blocks with their static colliders, tag "Ground"
};

// Makes an arena's objects from its shape: ground meshes with static 2D colliders, the side walls, the
// spawn points and the killing plane; then the scenery around it. Water belongs to the looks.
class ArenaBuilder {
 public:
  static ArenaObjects Build(engine::scene::Scene& scene, const ArenaShape& shape, glm::vec3 origin,
                            engine::scene::Object* parent = nullptr);
  // A moving water plane of a size (x, z) centred on a point, named "Water".
  static engine::scene::Object& BuildWater(engine::scene::Scene& scene, engine::scene::Object* parent,
                                           glm::vec4 color, glm::vec3 at, glm::vec2 size);
  // Islands, trees, rocks and clouds around the arena.
  static engine::scene::Object& BuildScenery(engine::scene::Scene& scene, const ArenaShape& shape,
                                             glm::vec3 origin);
};

}  // namespace battle::arena
