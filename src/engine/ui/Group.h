#pragma once
#include "engine/scene/Component.h"

namespace engine::scene {
class Object;
}

namespace engine::ui {

// Settings that its object and everything below inherit: the product of the alphas, and both flags
// only while every group above also allows them.
class Group : public scene::Comp<Group> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The inherited values at an object: groups on inactive or disabled components are ignored.
float InheritedAlpha(const scene::Object& object);
bool InheritedInteractable(const scene::Object& object);
bool InheritedBlocksRaycasts(const scene::Object& object);

}  // namespace engine::ui
