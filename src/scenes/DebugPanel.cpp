#include "scenes/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/debug/DebugPanelView.h"
#include "core/services/CustomDebugger.h"
#include "core/ui/ScreenParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/kit/Kit.h"
#include "platform/device/Clipboard.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::debug::DebugPanelView;
using core::debug::kWidth;
using core::debug::NameOf;
using core::services::CustomDebugger;
using core::services::DebugButtonWithInputField;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;

}  // namespace

Object& BuildDebugPanel(Object& canvas) {
  Object& layer = kit::Screen(canvas, "DebugPanelLayer");
  auto& back = layer.Add<engine::ui::Image>();
  back.color = pal::paper;
  auto& view = layer.Add<DebugPanelView>();
  // Three tabs a row, as many rows as there are screens: a title of three words reads on two lines, and
  // every title takes the size of the longest.
  const auto screens = CustomDebugger::Screens();
  constexpr glm::vec2 kTab{304, 130};
  const float tabRows = static_cast<float>((screens.size() + 2) / 3);
  const float tabsHeight = std::max(1.0f, tabRows) * (kTab.y + 12) - 12;
  Object& tabs = Place(
      layer, {.name = "DebugTabs", .anchor = {0.5f, 0}, .size = {kWidth, tabsHeight}, .position = {0, 30}});
  auto& grid = tabs.Add<engine::ui::Grid>();
  grid.cellSize = kTab;
  grid.spacing = {24, 12};
  grid.columns = 3;
  tabs.Add<engine::ui::FitGroup>("debugTab");
  const Ref<DebugPanelView> self(&view);
  for (auto* screen : screens) {
    auto& tab = kit::Button(tabs, {.name = NameOf(screen->GetTitle()) + "Tab",
                                   .text = screen->GetTitle(),
                                   .style = kit::Style::coin,
                                   .onClick =
                                       [self, screen] {
                                         if (self) self->Show(screen);
                                       },
                                   .size = kTab,
                                   .fontSize = 40});
    tab.object().GetInChildren<engine::ui::Label>()->fitGroup = "debugTab";
  }
  const float top = 30 + tabsHeight + 12;
  Object& scroll =
      Place(layer,
            {.name = "DebugScroll", .anchor = {0.5f, 0}, .size = {kWidth, 1700 - top}, .position = {0, top}});
  auto& sv = scroll.Add<engine::ui::ScrollView>();
  scroll.Add<engine::ui::Image>().color = {0, 0, 0, 0};
  auto& content = scroll.CreateChild("Content");
  auto& rect = content.Add<Rect>();
  rect.size = {kWidth, 0};
  auto& column = content.Add<engine::ui::Column>();
  column.fitContent = true;
  column.spacing = 12;
  sv.content = &rect;
  view.content = &content;
  const Ref<Object> layerRef(&layer);
  kit::Button(layer, {.name = "CloseDebugPanelButton",
                      .text = "CLOSE",
                      .style = kit::Style::go,
                      .onClick =
                          [layerRef] {
                            if (layerRef) layerRef->SetActive(false);
                          },
                      .size = {460, 150},
                      .fontSize = 56})
      .object()
      .Get<Rect>()
      ->At({0.5f, 1}, {460, 150}, {0, -40});
  layer.SetActive(false);
  return layer;
}

}  // namespace scenes
