#pragma once
#include "battle/match/SwitchingSpawner.h"

namespace battle::match {

// Wheels: with feature quadWheels, `objAB`, doubled (two copies `objABZOffset` before and behind the
// placeholder in local z) unless a draw falls within quadWheelsChance.
class InstantiatorABtestWheels : public engine::scene::Comp<InstantiatorABtestWheels, SwitchingSpawner> {
 public:
  float objABZOffset = 1.8f;  // local units

  void ActivateAB() override;

  template <class V>
  void Describe(V& v) {
    v("obj", obj);
    v("objAB", objAB);
    v("done", done);
    v("objABZOffset", objABZOffset);
  }

 protected:
  bool FeatureOn() const override;
};

}  // namespace battle::match
