#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/Body3D.h"
#include "engine/scene/Component.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine::physics {

// The base of the 3D joints: holds the Body3D on its object to a connected body, with the frame each has
// when the joint is made. Removed with either body, or when disabled or destroyed; the world builds a
// joint whose bodies were not ready yet at its next step.
class Joint3D : public scene::Component {
 public:
  // Out of line: the Bullet member is incomplete here.
  Joint3D();
  explicit Joint3D(scene::Ref<Body3D> connected);
  Joint3D(const Joint3D& other);
  ~Joint3D() override;

  scene::Ref<Body3D> connectedBody;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool Connected() const { return constraint_ != nullptr; }

  // For the physics layer.
  void Build();
  void Release();
  btTypedConstraint* Native() const { return constraint_.get(); }

 protected:
  // The constraint between this object's body a and the connected b, in the pose they have now.
  virtual std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b) const = 0;
  // A joint frame in a's local space: origin at `anchor`, the local `axis` as the frame's x (alongX) or z
  // axis (Bullet's cone twists about x, hinges about z).
  static btTransform FrameInA(glm::vec3 anchor, glm::vec3 axis, bool alongX);
  // The same frame in b's local space, for the pose both have now.
  static btTransform FrameInB(const btRigidBody& a, const btRigidBody& b, const btTransform& inA);

 private:
  std::unique_ptr<btTypedConstraint> constraint_;
  World3D* world_ = nullptr;
};

}  // namespace engine::physics
