#pragma once
#include "battle/match/VariantSpawner.h"

namespace battle::match {

// A placeholder that spawns `obj` with its feature off and `objAB` with it on, so that a look can be
// switched from the remote configuration.
class SwitchingSpawner : public VariantSpawner {
 public:
  engine::scene::Ref<engine::scene::Object> objAB;

  void Activate();
  virtual void ActivateAB();

 protected:
  virtual bool FeatureOn() const = 0;
  // Whether a missing chosen template is worth a warning; the ragdoll's switch leaves it silently.
  virtual bool WarnsWhenMissing() const { return true; }
  void Spawn() override;
  bool HasAB();  // logs the error of a missing objAB
};

}  // namespace battle::match
