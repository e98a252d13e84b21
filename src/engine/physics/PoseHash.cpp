/*
 * Feeds the bodies' poses and velocities, as raw float bits, into one running 64-bit hash, 2D
 * bodies first and then 3D. The result depends on the order of the bodies, so runs compare only if
 * the scene lists them alike.
 */
#include "engine/physics/PoseHash.h"

#include <bit>
#include <initializer_list>

#include "engine/physics/Body2D.h"
#include "engine/physics/Body3D.h"

namespace engine::physics {
namespace {

// 64-bit FNV-1a over whole floats: any change of a bit, even -0 for 0, changes the digest.
class Digest {
 public:
  void Add(std::initializer_list<float> values) {
    for (float v : values) Add(std::bit_cast<uint32_t>(v));
  }
  void Add(uint64_t word) {
    // Shifting takes the low byte first, so the digest does not depend on the machine's byte
    // order.
    for (int i = 0; i < 8; ++i) {
      value_ ^= (word >> (8 * i)) & 0xFF;
      value_ *= 0x100000001B3ull;
    }
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t PoseHash(const scene::Scene& scene) {
  Digest d;
  const auto flat = scene.FindComponents<Body2D>(true);
  // The count in front says how many entries follow, keeping the 2D and 3D groups apart.
  d.Add(flat.size());
  for (const Body2D* b : flat) {
    const glm::vec2 p = b->Position(), v = b->Velocity();
    d.Add({p.x, p.y, b->Angle(), v.x, v.y, b->AngularVelocity()});
  }
  const auto solid = scene.FindComponents<Body3D>(true);
  d.Add(solid.size());
  for (const Body3D* b : solid) {
    const glm::vec3 p = b->Position(), v = b->Velocity();
    const glm::quat q = b->Rotation();
    d.Add({p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z});
  }
  return d.value();
}

}  // namespace engine::physics
