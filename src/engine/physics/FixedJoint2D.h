#pragma once
#include "engine/physics/Body2D.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace engine::physics {

// Welds the Body2D on its object to a connected body where the two stand when the joint is enabled
// (without a connected body: to the world). Removed with either body, and when destroyed or disabled.
class FixedJoint2D : public scene::Comp<FixedJoint2D> {
 public:
  FixedJoint2D() = default;
  explicit FixedJoint2D(scene::Ref<Body2D> connected) : connectedBody(connected) {}
  FixedJoint2D(const FixedJoint2D& other) : Comp(other), connectedBody(other.connectedBody) {}
  ~FixedJoint2D() override;

  scene::Ref<Body2D> connectedBody;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool Connected() const { return joint_ != nullptr; }

  template <class V>
  void Describe(V& v) {
    v("connectedBody", connectedBody);
  }

  // For the physics layer.
  void Build();
  void Release();
  void Forget() { joint_ = nullptr; }  // Box2D removed it with a body

 private:
  b2Joint* joint_ = nullptr;
};

}  // namespace engine::physics
