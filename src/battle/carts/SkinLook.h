#pragma once
#include "battle/carts/CartTemplate.h"
#include "engine/render/Mesh.h"

namespace battle::carts {

// The meshes of the looks of SkinCatalog, shared while shown. A rider is about 1.2 tall standing on its
// origin; its hat sits on its origin at the top of the head (1.13 up), its flag's pole foot on its origin.
// Wheels and balls are unit sized like CartLook's.
// The parts of a rider that a ragdoll moves apart.
enum class RiderBone { legLeft, legRight, torso, armLeft, armRight, head, count };

struct SkinLook {
  static constexpr float kHeadTop = 1.13f;
  static constexpr float kHeadY = 0.95f;  // the head's centre

  // Where a part stands in the rider: its centre and its turn about z (degrees).
  struct BonePose {
    glm::vec3 position{0};
    float angle = 0;
  };

  static engine::render::MeshPtr Character(int index, bool enemy);
  // One part in its own frame; the parts placed by PoseOf make up Character.
  static engine::render::MeshPtr CharacterBone(int index, bool enemy, RiderBone bone);
  static BonePose PoseOf(RiderBone bone);
  static engine::render::MeshPtr Hat(int index, bool enemy);
  static engine::render::MeshPtr Wheel(int index, bool enemy);
  static engine::render::MeshPtr Ball(int index, bool enemy);
  static engine::render::MeshPtr Flag(int index);
  static engine::render::MeshPtr Of(SkinType type, int index, bool enemy);
};

}  // namespace battle::carts
