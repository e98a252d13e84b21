/*
 * Fills in the spawner base for the case without a choice: the Spawn hook just forwards to the
 * public Activate.
 */
#pragma once
#include "battle/match/VariantSpawner.h"

namespace battle::match {

// Always spawns its one template.
class Instantiator : public engine::scene::Comp<Instantiator, VariantSpawner> {
 public:
  void Activate();

  template <class V>
  void Describe(V& v) {
    v("obj", obj);
    v("done", done);
  }

 protected:
  void Spawn() override { Activate(); }
};

}  // namespace battle::match
