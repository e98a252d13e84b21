#pragma once
#include "battle/match/SwitchingSpawner.h"

namespace battle::match {

// Drawn segments: the animated look (`objAB`) with feature animation.
class InstantiatorABtestSegments : public engine::scene::Comp<InstantiatorABtestSegments, SwitchingSpawner> {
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
