#pragma once
#include "battle/match/SwitchingSpawner.h"

namespace battle::match {

// Riders: the one that turns into a ragdoll (`objAB`) with feature ragdollEnabled.
class InstantiatorABtest : public engine::scene::Comp<InstantiatorABtest, SwitchingSpawner> {
 public:
  template <class V>
  void Describe(V& v) {
    v("obj", obj);
    v("objAB", objAB);
    v("done", done);
  }

 protected:
  bool FeatureOn() const override;
  bool WarnsWhenMissing() const override { return false; }
};

}  // namespace battle::match
