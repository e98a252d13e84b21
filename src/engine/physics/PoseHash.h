#pragma once
#include <cstdint>

#include "engine/scene/Scene.h"

namespace engine::physics {

// A digest of every 2D and 3D body of the scene, inactive ones included, in scene order: the exact bits
// of its position, rotation and velocities. Two runs from one seed that played alike give one value.
uint64_t PoseHash(const scene::Scene& scene);

}  // namespace engine::physics
