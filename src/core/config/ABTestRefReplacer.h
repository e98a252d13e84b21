#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::config {

struct ABTestRefPair {
  engine::scene::Ref<engine::scene::Object> oldReference;  // whose references move …
  engine::scene::Ref<engine::scene::Object> newReference;  // … to this object's matching parts
};

struct ABTestRefs {
  std::string featureName;  // a feature flag, looked up by name
  std::vector<ABTestRefPair> referencePairs;
};

// Rewires the scene once, when it is made: for each entry whose flag is on, every described reference
// of the other components that points to an old object (or a component on it) is pointed to the new
// object (or its component of the same class). References inside the old object's own hierarchy stay.
class ABTestRefReplacer : public engine::scene::Comp<ABTestRefReplacer> {
 public:
  std::vector<ABTestRefs> abTestRefs;

  void Awake() override;
  // The replacement itself; returns how many references were moved.
  int Replace();

 private:
  int ReplacePair(const ABTestRefPair& pair, const std::vector<engine::scene::Object*>& objects);
};

}  // namespace core::config
