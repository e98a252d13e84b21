#pragma once
#include "battle/match/SwitchingSpawner.h"

namespace battle::match {

// Wheel smoke: the brighter trail (`objAB`) with feature NewWheelSmoke.
class InstantiatorABtestSmoke : public engine::scene::Comp<InstantiatorABtestSmoke, SwitchingSpawner> {
 public:
  template <class V>
  void Describe(V& v) {
    v("obj", obj);
    v("objAB", objAB);
    v("done", done);
  }

 protected:
  bool FeatureOn() const override;
};

}  // namespace battle::match
