#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouter.h"

namespace engine::ui {

// Labels that read as one row (tabs, a grid of names, a list of choices) share one size: each shrinks
// to fit its own box, then every member takes the smallest size any of them reached, so that one long
// word does not stand out smaller than its neighbours. Members are the active labels under this object
// whose fitGroup is `tag`; hidden and empty ones take no part.
class FitGroup : public scene::Comp<FitGroup>, public Settler {
 public:
  FitGroup() = default;
  explicit FitGroup(std::string t) : tag(std::move(t)) {}
  std::string tag;

  // The shared size of the last layout, in design units; 0 with no member.
  float size() const { return size_; }

  void Settle(Rect& self, const LayoutContext& context) override;

 private:
  float size_ = 0;
  // Who took the size last time: one that has left the group (hidden, moved, retagged) is uncapped.
  std::vector<scene::Ref<Label>> capped_;
};

}  // namespace engine::ui
