/*
 * Builds the picture of a cart look from its catalogue entry. ShowLook manages a reusable slot and
 * names its child after the look, so that name tells whether LookFace has to draw again.
 */
#include "battle/carts/LookFace.h"
#include "core/ui/ScreenParts.h"

#include <string>

#include "battle/carts/SkinCatalog.h"

namespace battle::carts {

namespace {
using namespace core::ui::parts;
namespace pal = engine::ui::kit::palette;
using battle::carts::SkinCatalog;
using battle::carts::SkinType;
using engine::scene::Object;
using engine::ui::Rect;

engine::ui::Color ToUi(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

engine::ui::Image* LookFace(Object& o, SkinType type, int index) {
  const auto* def = SkinCatalog::Get().Find(type, index);
  if (!def) return nullptr;
  if (type == SkinType::flag) {
    Backing(o, pal::outline, 16);
    const int n = static_cast<int>(def->bands.size());
    // Leaves 8 units of outline on each side. A 100-wide flag with three vertical bands has 84
    // inside, so bands 28 wide start at 8, 36 and 64.
    const glm::vec2 inner = o.Get<Rect>()->size - glm::vec2(16);
    for (int i = 0; i < n; ++i) {
      const float f = static_cast<float>(i) / n;
      Object& band = def->vertical
                         ? Place(o, "Band", {0, 0.5f}, {inner.x / n, inner.y}, {8 + inner.x * f, 0})
                         : Place(o, "Band", {0.5f, 0}, {inner.x, inner.y / n}, {0, 8 + inner.y * f});
      // The pivot sits on the band's starting edge, so the offsets above measure to that edge and
      // not to the band's centre.
      band.Get<Rect>()->pivot = def->vertical ? glm::vec2{0, 0.5f} : glm::vec2{0.5f, 0};
      Backing(band, ToUi(def->bands[static_cast<size_t>(i)]), 0);
    }
    return nullptr;
  }
  Backing(o, pal::white, 36, 6);
  const glm::vec2 s = o.Get<Rect>()->size;
  auto& icon = Picture(Place(o, "Icon", {0.5f, 0.5f}, s * 0.84f), def->icon);
  icon.swatches = {ToUi(def->color), ToUi(def->accent)};
  return &icon;
}

void ShowLook(Object& slot, SkinType type, int index) {
  const std::string name = "Look" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(index);
  const bool shown = SkinCatalog::Get().Find(type, index) != nullptr;
  // A hidden slot keeps its child, which is reused if the same look returns.
  if (slot.activeSelf() != shown) slot.SetActive(shown);
  if (!shown) return;
  // A destroyed child may still be listed; it must not pass for the look being shown.
  for (auto& child : slot.children())
    if (child->name == name && !child->IsDestroyed()) return;
  for (auto& child : slot.children()) child->Destroy();
  auto* rect = slot.Get<Rect>();
  Object& look = Place(slot, name, {0.5f, 0.5f}, rect ? rect->size : glm::vec2(100));
  LookFace(look, type, index);
}

}  // namespace battle::carts
