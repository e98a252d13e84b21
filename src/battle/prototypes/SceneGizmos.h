/*
 * Draws path markers as real scene objects, reusing child spheres from frame to frame. LateUpdate
 * passes itself to the markers, whose calls come back through SolidSphere and take the next sphere
 * in the list. used_ links the two: it counts the spheres taken in the current pass.
 */
#pragma once
#include <vector>

#include "battle/prototypes/GizmoForPath.h"
#include "battle/prototypes/Gizmos.h"
#include "battle/prototypes/PrototypeMeshes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

using namespace engine::render;
using engine::scene::Object;
using engine::scene::Ref;

// The editor's markers drawn into the scene: a sphere per marker, moved every frame.
class SceneGizmos : public battle::prototypes::Gizmos, public engine::scene::Comp<SceneGizmos> {
 public:
  void LateUpdate(float) override {
    used_ = 0;
    for (auto* marker : scene().FindComponents<battle::prototypes::GizmoForPath>())
      marker->OnDrawGizmos(*this);
    // Spheres left over from a fuller frame are hidden, not destroyed: with five spheres and three
    // markers, indices 3 and 4 go dark.
    for (size_t i = used_; i < spheres_.size(); ++i)
      if (spheres_[i]) spheres_[i]->SetActive(false);
  }
  void SolidSphere(glm::vec3 center, float radius, glm::vec4 color) override {
    if (used_ == spheres_.size()) {
      Object& o = object().CreateChild("GizmoSphere");
      Solid(o, Ball, glm::vec4(1), Shading::unlit).blobShadow = false;
      spheres_.emplace_back(&o);
    }
    // The slot counts as used even when its object is gone.
    Object* o = spheres_[used_++].Get();
    if (!o) return;
    o->SetActive(true);
    o->transform.SetPosition(center);
    // Ball has radius 0.5, so a marker radius of 0.5 gives scale 1.
    o->transform.localScale = glm::vec3(radius * 2);
    o->Get<MeshRenderer>()->material.color = color;
  }

 private:
  std::vector<Ref<Object>> spheres_;
  size_t used_ = 0;
};

}  // namespace battle::prototypes
