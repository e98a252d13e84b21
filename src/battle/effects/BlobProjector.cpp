/*
 * Each fixed step carries a disc along the ground beneath its owner, turning the owner's height
 * into slide, size and, for a mesh disc, opacity. Start checks the disc, records its scale and
 * colour as a baseline and moves it into a container shared by the scene. Project works from that
 * baseline, so nothing accumulates between steps. When a cart is replaced, Link must run before
 * Start, which then leaves the disc's placement and recorded scale alone.
 */
#include "battle/effects/BlobProjector.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/effects/Debris.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace battle::effects {

namespace {

constexpr const char* kContainer = "BlobShadowContainer";

engine::scene::Object& Container(engine::scene::Scene& scene) {
  if (auto* c = scene.Find(kContainer)) return *c;
  return scene.Create(kContainer);
}

}  // namespace

void BlobProjector::Start() {
  engine::scene::Object* disc = blobSprite.Get();
  if (!disc) {
    engine::base::Log::Error("blobSprite is not assigned in BlobProjector");
    SetEnabled(false);
    return;
  }
  auto* mesh = disc->Get<engine::render::MeshRenderer>();
  if (!mesh && !disc->Get<engine::render::SpriteRenderer>()) {
    engine::base::Log::Error("The blob sprite of BlobProjector needs a SpriteRenderer or a MeshRenderer");
    SetEnabled(false);
    return;
  }
  meshDisc_ = mesh != nullptr;
  if (mesh) defaultMeshBlobColor = mesh->material.color;
  offset = {0, 0.015f, 0};
  if (relinked_) return;  // a disc handed over from a replaced cart is placed already
  disc->SetParent(&Container(scene()));
  originalScale = disc->transform.localScale;
  // Growth is added to the scale, so a mirrored x of -1 would shrink towards zero as the owner
  // rises.
  originalScale.x = std::fabs(originalScale.x);
  disc->transform.localRotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
}

void BlobProjector::Link(BlobProjector& from) {
  blobSprite = from.blobSprite;
  originalScale = from.originalScale;
  defaultMeshBlobColor = from.defaultMeshBlobColor;
  meshDisc_ = from.meshDisc_;
  relinked_ = true;
  // The source lets go after its fields are copied; if it kept the disc, its own OnDestroy would
  // destroy it.
  from.Unlink();
}

float BlobProjector::GroundAt(glm::vec3 at) const {
  if (!onGroundProfile) return GROUND_Y_POSITION;
  const auto& height = GroundProfile::Of(scene()).heightAt;
  // A profile whose function is not set falls back to the fixed plane.
  return height ? height(at.x) : GROUND_Y_POSITION;
}

void BlobProjector::FixedUpdate(float /*dt*/) { Project(transform().Position()); }

void BlobProjector::Project(glm::vec3 owner) {
  engine::scene::Object* disc = blobSprite.Get();
  if (!disc) return;
  const float ground = GroundAt(owner);
  const float h = owner.y - ground;
  if (h <= 0) return;  // at or below the ground: the disc stays where it was last
  // Light falls from above and behind: the higher the owner, the farther its shadow slides.
  disc->transform.SetPosition(
      {owner.x + 0.5f * h + offset.x, offset.y + ground, owner.z + 0.5f * h + offset.z});
  disc->transform.localScale = originalScale + glm::vec3(SCALE_DISTANCE_FACTOR * h);
  // The cap of 0.4 holds up to a height of 12; at 16 the alpha is 0.2 and at 20 it is 0.
  SetAlpha(std::min(1 - ALPHA_DISTANCE_FACTOR * h, kMaxAlpha));
}

void BlobProjector::SetAlpha(float alpha) {
  if (!meshDisc_) return;
  if (auto* mesh = blobSprite.Get()->Get<engine::render::MeshRenderer>())
    mesh->material.color = glm::vec4(glm::vec3(defaultMeshBlobColor), alpha);
}

void BlobProjector::OnDestroy() {
  if (auto* disc = blobSprite.Get()) disc->Destroy();
}

}  // namespace battle::effects
