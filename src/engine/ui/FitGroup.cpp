/*
 * Gives the labels of a group one font size: Settle gathers them, takes the smallest of their own
 * sizes and arranges each again with that size as its cap.
 */
#include "engine/ui/FitGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

namespace {
// An inactive object hides its whole subtree from the group. The Rect is required here because
// Settle dereferences it unchecked.
void Members(scene::Object& o, const std::string& tag, std::vector<Label*>& out) {
  if (!o.activeSelf()) return;
  if (auto* label = o.Get<Label>(); label && label->enabled() && label->fitGroup == tag && o.Get<Rect>())
    out.push_back(label);
  for (const auto& child : o.children()) Members(*child, tag, out);
}
}  // namespace

void FitGroup::Settle(Rect&, const LayoutContext& context) {
  std::vector<Label*> members;
  for (const auto& child : object().children()) Members(*child, tag, members);
  std::erase_if(members,
                [](const Label* l) { return l->text.find_first_not_of(" \n") == std::string::npos; });
  size_ = 0;
  // Zero means no size yet, so sizes of 40, 28 and 36 give 28.
  for (const Label* l : members) size_ = size_ > 0 ? std::min(size_, l->ownSize()) : l->ownSize();
  for (const auto& was : capped_)
    if (Label* l = was.Get(); l && std::find(members.begin(), members.end(), l) == members.end()) {
      // A cap of 0 lifts the limit; the label is arranged again to take effect in this layout.
      l->sizeCap = 0;
      if (Rect* r = l->object().Get<Rect>()) l->Arrange(*r, context);
    }
  capped_.clear();
  for (Label* l : members) {
    l->sizeCap = size_;
    l->Arrange(*l->object().Get<Rect>(), context);
    capped_.emplace_back(l);
  }
}

}  // namespace engine::ui
