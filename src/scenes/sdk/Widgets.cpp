/*
 * Builds and removes the interface pieces that the screens here share. Backdrop makes a view's
 * root, Content hangs the working area under it, and Discard takes the whole view away again.
 */
#include "scenes/sdk/Widgets.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/kit/Kit.h"

namespace scenes::sdk {

namespace ui = engine::ui;
namespace kit = engine::ui::kit;

engine::scene::Object& Backdrop(engine::scene::Object& parent, std::string name, ui::Color color) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<ui::Rect>().Fill();
  o.Add<ui::Image>().color = color;
  return o;
}

engine::scene::Object& Content(engine::scene::Object& root) {
  auto& screen = kit::Screen(root, "Content");
  screen.Get<ui::SafeArea>()->clearsReserved = false;
  return screen;
}

ui::Label& TestAdBadge(engine::scene::Object& parent, const std::string& text, float height) {
  auto& o = parent.CreateChild("TestAdBadge");
  // The width follows the height: the default 110 gives a pill of 440 by 110, with a corner radius
  // of 55 that makes its ends round.
  o.Add<ui::Rect>().At({0.5f, 0}, {height * 4, height}, {0, 24});
  auto& pill = o.Add<ui::Image>();
  pill.color = kit::palette::coin;
  pill.cornerRadius = height / 2;
  pill.outlineWidth = 5;
  pill.outlineColor = kit::palette::outline;
  // Presses pass through the badge to whatever lies under it.
  pill.raycastTarget = false;
  auto& caption = o.CreateChild("Caption");
  caption.Add<ui::Rect>().Fill(20, 0, 20, 0);
  auto& label = caption.Add<ui::Label>(text, height * 0.55f);
  label.color = kit::palette::night;
  // A caption too long for the pill gets smaller letters.
  label.shrinkToFit = true;
  return label;
}

void Discard(engine::scene::Object* view) {
  if (!view) return;
  view->SetActive(false);
  view->Destroy();
}

}  // namespace scenes::sdk
