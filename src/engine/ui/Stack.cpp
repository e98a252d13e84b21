/*
 * Lays the active children out in a run along one axis, after fitting the box to them if asked.
 * One Arrange serves rows and columns by indexing vectors with a, the stacking axis, and c, the
 * other one.
 */
#include "engine/ui/Stack.h"

#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

namespace {
float AlignOffset(Align a, float room) {
  return a == Align::start ? 0 : a == Align::center ? room / 2 : room;
}

std::vector<Rect*> LaidChildren(scene::Object& o) {
  std::vector<Rect*> out;
  for (auto& child : o.children())
    if (child->activeSelf() && !LayoutElement::Ignores(*child))
      if (Rect* r = child->Get<Rect>()) out.push_back(r);
  return out;
}
}  // namespace

void Stack::Arrange(Rect& self, const LayoutContext& context) {
  const int a = axis_, c = 1 - axis_;
  const glm::vec2 lead{padding.left, padding.top};
  const glm::vec2 trail{padding.right, padding.bottom};
  std::vector<Rect*> children = LaidChildren(object());
  float run = 0;
  for (Rect* r : children) run += r->size[a];
  if (!children.empty()) run += spacing * static_cast<float>(children.size() - 1);

  if (const float grow = run + lead[a] + trail[a] - self.box().Size()[a];
      fitContent && std::abs(grow) > 0.01f) {
    // Children of 100 and 60 with spacing 10 and padding 20 at both ends need 210, so a box of 200
    // grows by 10. The tolerance keeps rounding noise from reporting a resize.
    self.size[a] += grow;
    self.Reresolve();
    context.Resized();
  }
  const Box box = self.box();
  const glm::vec2 inner = box.Size() - lead - trail;
  // A run longer than the inner box makes the room negative, so a centred run sticks out equally
  // at both ends.
  float cursor = AlignOffset(along, inner[a] - run);
  for (Rect* r : children) {
    r->anchorMin = r->anchorMax = r->pivot = glm::vec2(0);
    glm::vec2 pos;
    pos[a] = lead[a] + cursor;
    if (stretchAcross) r->size[c] = inner[c];
    pos[c] = lead[c] + AlignOffset(across, inner[c] - r->size[c]);
    r->position = pos;
    cursor += r->size[a] + spacing;
  }
}

}  // namespace engine::ui
