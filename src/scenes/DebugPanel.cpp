#include "scenes/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/services/CustomDebugger.h"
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
#include "scenes/ScreenParts.h"

namespace scenes {

namespace {
namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::services::CustomDebugger;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;

constexpr float kWidth = 960;

// A control's name from its caption: letters and digits, with + and - spelt out.
std::string NameOf(const std::string& label) {
  std::string out = "Debug";
  for (char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    if (c == '+') out += "Plus";
    if (c == '-') out += "Minus";
  }
  return out;
}

Object& Stacked(Object& parent, std::string name, float height) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<Rect>().size = {kWidth, height};
  return o;
}

Label& Line(Object& parent, const std::string& text, engine::ui::Color color = pal::night) {
  auto& o = Stacked(parent, "Line", 64);
  auto& label = o.Add<Label>(text, 44);
  label.color = color;
  label.horizontal = engine::ui::Align::start;
  label.shrinkToFit = true;
  label.minFontSize = 24;
  return label;
}

// Builds a screen's widgets into a column; refreshers run again at every RefreshWidgets.
class PanelScreen : public core::services::Screen {
 public:
  explicit PanelScreen(Object& column) : root_(&column), current_(&column) {}

  void Label(const std::string& text) override { Line(*current_, text); }
  void Label(const std::string& text, std::function<std::string()> refresh) override {
    auto& label = Line(*current_, text);
    refreshers_.push_back([l = Ref<engine::ui::Label>(&label), refresh] {
      if (l) l->text = refresh();
    });
    refreshers_.back()();
  }
  void Label(const std::string& label, const std::string& value, bool warning) override {
    Line(*current_, label + ": " + value, warning ? pal::enemy : pal::night);
  }
  void Button(const std::string& label, std::function<void()> onClick) override {
    kit::Button(Grid(), NameOf(label), label, kit::Style::ink, std::move(onClick), {{460, 120}, 40, {}});
  }
  void ButtonWithIntegerInput(const std::string& label, int value, std::function<void(int)> onClick,
                              std::function<int()> refresh) override {
    auto& row = Stacked(*current_, NameOf(label) + "Row", 130);
    auto& field = Place(row, NameOf(label) + "Field", {0, 0.5f}, {220, 120});
    auto& face = field.Add<engine::ui::Image>();
    face.color = pal::white;
    face.cornerRadius = 30;
    auto& text =
        Place(field, "Text", {0.5f, 0.5f}, {200, 100}).Add<engine::ui::Label>(std::to_string(value), 48);
    text.color = pal::night;
    auto& input = field.Add<engine::ui::TextInput>();
    input.label = &text;
    input.SetText(std::to_string(value));
    auto& b = kit::Button(row, NameOf(label), label, kit::Style::ink, {}, {{700, 120}, 40, {}});
    b.object().Get<Rect>()->At({1, 0.5f}, {700, 120});
    b.Own(b.onClick.Subscribe([in = Ref<engine::ui::TextInput>(&input), onClick] {
      int n = 0;
      const std::string& t = in ? in->text() : std::string();
      const char* first = t.data() + (t.size() && t[0] == '+');
      if (std::from_chars(first, t.data() + t.size(), n).ec == std::errc()) onClick(n);
    }));
    if (refresh)
      refreshers_.push_back([in = Ref<engine::ui::TextInput>(&input), refresh] {
        if (in) in->SetText(std::to_string(refresh()));
      });
  }
  void Toggle(const std::string& text, bool value, std::function<void(bool)> onChange) override {
    auto state = std::make_shared<bool>(value);
    auto& b = kit::Button(Grid(), NameOf(text), text + (value ? ": ON" : ": OFF"), kit::Style::night, {},
                          {{460, 120}, 40, {}});
    b.Own(b.onClick.Subscribe(
        [state, onChange, l = Ref<engine::ui::Label>(b.object().GetInChildren<engine::ui::Label>()), text] {
          *state = !*state;
          if (l) l->text = text + (*state ? ": ON" : ": OFF");
          onChange(*state);
        }));
  }
  void OpenFoldout(const std::string& title, bool opened) override {
    auto& head =
        kit::Button(*root_, NameOf(title) + "Section", title, kit::Style::night, {}, {{kWidth, 110}, 46, {}});
    auto& body = root_->CreateChild(NameOf(title) + "Body");
    body.Add<Rect>().size = {kWidth, 0};
    auto& column = body.Add<engine::ui::Column>();
    column.fitContent = true;
    column.spacing = 12;
    body.SetActive(opened);
    head.Own(head.onClick.Subscribe([b = Ref<Object>(&body)] {
      if (b) b->SetActive(!b->activeSelf());
    }));
    current_ = &body;
    grid_ = nullptr;
  }
  void CloseFoldout() override {
    current_ = root_;
    grid_ = nullptr;
  }
  void RefreshWidgets() override {
    for (auto& r : refreshers_) r();
  }

 private:
  // Buttons in pairs; a label or an input row ends the pair.
  Object& Grid() {
    if (grid_ && grid_->children().size() < 2) return *grid_;
    auto& g = Stacked(*current_, "Buttons", 120);
    auto& grid = g.Add<engine::ui::Grid>();
    grid.cellSize = {470, 120};
    grid.spacing = {20, 0};
    grid.columns = 2;
    grid_ = &g;
    return g;
  }
  Object* root_;
  Object* current_;
  Object* grid_ = nullptr;
  std::vector<std::function<void()>> refreshers_;
};

// Shows one screen at a time; a screen that asks for it is built again each time it is shown.
struct DebugPanelView : engine::scene::Comp<DebugPanelView> {
  Ref<Object> content;
  std::unique_ptr<PanelScreen> screen;
  CustomDebugger* shown = nullptr;
  DebugPanelView() = default;
  DebugPanelView(const DebugPanelView&) : engine::scene::Comp<DebugPanelView>() {}

  void Show(CustomDebugger* which) {
    if (!content || !which) return;
    if (which == shown && screen && !which->ReSetupScreenOnShown()) return screen->RefreshWidgets();
    for (auto& child : content->children()) child->Destroy();
    screen = std::make_unique<PanelScreen>(*content);
    shown = which;
    which->SetupScreen(*screen);
  }
  void OnEnable() override {
    auto screens = CustomDebugger::Screens();
    Show(shown ? shown : screens.empty() ? nullptr : screens.front());
  }
};
}  // namespace

Object& BuildDebugPanel(Object& canvas) {
  Object& layer = kit::Screen(canvas, "DebugPanelLayer");
  auto& back = layer.Add<engine::ui::Image>();
  back.color = pal::paper;
  auto& view = layer.Add<DebugPanelView>();
  Object& tabs = Place(layer, "DebugTabs", {0.5f, 0}, {kWidth, 130}, {0, 30});
  auto& row = tabs.Add<engine::ui::Row>();
  row.spacing = 16;
  const Ref<DebugPanelView> self(&view);
  const auto screens = CustomDebugger::Screens();
  const float tabWidth = std::min(620.0f, (kWidth - row.spacing * (std::max<size_t>(screens.size(), 1) - 1)) /
                                              std::max<size_t>(screens.size(), 1));
  for (auto* screen : screens)
    kit::Button(tabs, NameOf(screen->GetTitle()) + "Tab", screen->GetTitle(), kit::Style::coin,
                [self, screen] {
                  if (self) self->Show(screen);
                },
                {{tabWidth, 120}, 36, {}});
  Object& scroll = Place(layer, "DebugScroll", {0.5f, 0}, {kWidth, 1480}, {0, 180});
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
