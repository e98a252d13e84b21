#include "scenes/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/debug/DebugPanelView.h"
#include "core/services/CustomDebugger.h"
#include "core/ui/ScreenParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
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
  // Four tabs a row, as many rows as there are screens.
  const auto screens = CustomDebugger::Screens();
  const float tabRows = static_cast<float>((screens.size() + 3) / 4);
  const float tabsHeight = std::max(1.0f, tabRows) * 106 - 10;
  Object& tabs = Place(layer, "DebugTabs", {0.5f, 0}, {kWidth, tabsHeight}, {0, 30});
  auto& grid = tabs.Add<engine::ui::Grid>();
  grid.cellSize = {228, 96};
  grid.spacing = {16, 10};
  grid.columns = 4;
  const Ref<DebugPanelView> self(&view);
  for (auto* screen : screens)
    kit::Button(tabs, NameOf(screen->GetTitle()) + "Tab", screen->GetTitle(), kit::Style::coin,
                [self, screen] {
                  if (self) self->Show(screen);
                },
                {{228, 96}, 30, {}});
  const float top = 30 + tabsHeight + 12;
  Object& scroll = Place(layer, "DebugScroll", {0.5f, 0}, {kWidth, 1700 - top}, {0, top});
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
  kit::Button(layer, "CloseDebugPanelButton", "CLOSE", kit::Style::go,
              [layerRef] {
                if (layerRef) layerRef->SetActive(false);
              },
              {{460, 150}, 56, {}})
      .object()
      .Get<Rect>()
      ->At({0.5f, 1}, {460, 150}, {0, -40});
  layer.SetActive(false);
  return layer;
}

}  // namespace scenes
