#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace battle::effects {

// A flat shadow disc that stays on the ground plane under its owner, sliding away diagonally, growing
// and fading the higher the owner is. The disc lives under "BlobShadowContainer", not under its owner,
// and goes with this component.
class BlobProjector : public engine::scene::Comp<BlobProjector> {
 public:
  static constexpr float GROUND_Y_POSITION = -5;
  static constexpr float ALPHA_DISTANCE_FACTOR = 0.05f;
  static constexpr float SCALE_DISTANCE_FACTOR = 0.1f;
  static constexpr float kMaxAlpha = 0.4f;

  glm::vec3 offset{0, 0.015f, 0};
  glm::vec3 originalScale{1};
  engine::scene::Ref<engine::scene::Object> blobSprite;  // carries a MeshRenderer or a SpriteRenderer
  glm::vec4 defaultMeshBlobColor{0, 0, 0, 1};
  // The ground under the owner from the scene's GroundProfile, in place of the fixed plane at
  // GROUND_Y_POSITION, for arenas whose floor is not at that height.
  bool onGroundProfile = false;

  template <class V>
  void Describe(V& v) {
    v("blobSprite", blobSprite);
  }

  void Start() override;
  void FixedUpdate(float dt) override;
  void OnDestroy() override;
  // Places the disc for an owner at this world position (what FixedUpdate does).
  void Project(glm::vec3 ownerPosition);
  // The level manager unlinks the disc before it replaces a repaired cart, then links it to the copy,
  // which keeps the disc's first scale.
  void Unlink() { blobSprite.Reset(); }
  void Link(BlobProjector& from);
  // The height of the ground under a point.
  float GroundAt(glm::vec3 at) const;

 private:
  void SetAlpha(float alpha);
  bool meshDisc_ = false;
  bool relinked_ = false;
};

}  // namespace battle::effects
