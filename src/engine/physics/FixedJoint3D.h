#pragma once
#include <memory>

#include "engine/physics/Body3D.h"
#include "engine/scene/Component.h"

class btTypedConstraint;

namespace engine::physics {

// Holds the Body3D on its object to a connected body in the pose they have when the joint is made (a
// ragdoll's spine to the point it hangs from). Removed with either body, or when disabled or destroyed.
class FixedJoint3D : public scene::Comp<FixedJoint3D> {
 public:
  // Out of line: the Bullet member is incomplete here.
  FixedJoint3D();
  explicit FixedJoint3D(scene::Ref<Body3D> connected);
  FixedJoint3D(const FixedJoint3D& other);
  ~FixedJoint3D() override;

  scene::Ref<Body3D> connectedBody;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool Connected() const { return constraint_ != nullptr; }

  template <class V>
  void Describe(V& v) {
    v("connectedBody", connectedBody);
  }

  // For the physics layer.
  void Build();
  void Release();

 private:
  std::unique_ptr<btTypedConstraint> constraint_;
  World3D* world_ = nullptr;
};

}  // namespace engine::physics
