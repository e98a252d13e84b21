#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace battle::arena {

// Once the fight runs, moves the object named targetObjectName (such as a closing wall's start marker)
// to this object's place, once.
class MatchPositionOnPlay : public engine::scene::Comp<MatchPositionOnPlay> {
 public:
  std::string targetObjectName;
  bool done = false;

  void Update(float dt) override;
};

// Turns its object about its own x axis.
class CylinderRotater : public engine::scene::Comp<CylinderRotater> {
 public:
  float rotationSpeed = 90;  // degrees per second

  void Update(float dt) override;
};

}  // namespace battle::arena
