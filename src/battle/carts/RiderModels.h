#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::carts {

// The templates of a scene's riders, made on first use and kept inactive under "RiderTemplates": the
// plain rider, the rider that a killing weapon turns into a ragdoll, and that ragdoll. A rider model's
// one character is "Rider" (the look, animated); its bones "basic_rig_Spine1" and "basic_rig Head" carry
// the hat. The ragdoll's origin is the point it hangs from, at the middle of its back.
class RiderModels : public engine::scene::SceneService {
 public:
  explicit RiderModels(engine::scene::Scene& scene) : scene_(scene) {}

  engine::scene::Object& Plain();
  engine::scene::Object& Ragdolling();
  engine::scene::Object& Imposter();

 private:
  engine::scene::Object& Holder();
  engine::scene::Object& BuildModel(const char* name);

  engine::scene::Scene& scene_;
  engine::scene::Ref<engine::scene::Object> holder_, plain_, ragdolling_, imposter_;
};

}  // namespace battle::carts
