/*
 * Builds a tabbed panel in which each debug screen describes its widgets through an interface and
 * gets them laid out in a scrolling column. A tab, or enabling the layer, reaches
 * DebugPanelView::Show, which either refreshes the current PanelScreen or clears the column and
 * has the chosen CustomDebugger fill a new one. PanelScreen collects refresh closures while
 * widgets are made and reruns them to bring current values into labels, fields and toggles.
 */
#include "scenes/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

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
using core::services::CustomDebugger;
using core::services::DebugButtonWithInputField;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;

constexpr float kWidth = 960;

// A control's name from its caption: letters and digits, with + and - spelt out.
std::string NameOf(const std::string& label) {
  // Every name starts with Debug, and other characters are dropped: "+100 gold" becomes
  // DebugPlus100gold. Captions that differ only in dropped characters get the same name.
  std::string out = "Debug";
  for (char c : label) {
    // The cast keeps a negative char, such as a UTF-8 byte, out of isalnum, where it would be
    // undefined behaviour.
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
  // Both pointers start at the column, so widgets made outside a foldout go straight into it. The
  // column is not owned and has to outlive the screen's use of it.
  explicit PanelScreen(Object& column) : root_(&column), current_(&column) {}

  void Label(const std::string& text) override { Line(*current_, text); }
  // Inside this class Label names the methods, so the widget type is written in full. The closure
  // runs once right away, which replaces the starting text.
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
  // The row is a flat button: a tap puts the value, as shown last, on the clipboard.
  void Label(const std::string& label, std::function<std::string()> value, bool warning) override {
    auto& line = Line(*current_, label + ": ", warning ? pal::enemy : pal::night);
    Object& row = line.object();
    row.name = NameOf(label) + "Value";
    row.Add<engine::ui::Image>().color = {0, 0, 0, 0};
    auto& button = row.Add<engine::ui::Button>();
    // The string is shared by the refresh and the tap, which both outlive this call. A tap copies
    // the last refreshed value without calling value again.
    auto shown = std::make_shared<std::string>();
    button.Own(button.onClick.Subscribe([shown] { platform::device::Clipboard::SetText(*shown); }));
    refreshers_.push_back([l = Ref<engine::ui::Label>(&line), label, value, shown] {
      *shown = value();
      if (l) l->text = label + ": " + *shown;
    });
    refreshers_.back()();
  }
  DebugButtonWithInputField& Button(const std::string& label, std::function<void()> onClick) override {
    auto& b =
        kit::Button(Grid(), NameOf(label), label, kit::Style::ink, std::move(onClick), {{460, 120}, 40, {}});
    return Handle(b);
  }
  DebugButtonWithInputField& ButtonWithInput(const std::string& label, const std::string& placeholder,
                                             std::function<void(const std::string&)> onClick,
                                             std::function<std::string()> refresh) override {
    auto [input, button] = InputRow(label, placeholder, 520);
    button.Own(button.onClick.Subscribe(
        [input = input, onClick] { onClick(input ? input->text() : std::string()); }));
    if (refresh)
      refreshers_.push_back([input = input, refresh] {
        if (input) input->SetText(refresh());
      });
    return Handle(button);
  }
  void ButtonWithIntegerInput(const std::string& label, int value, std::function<void(int)> onClick,
                              std::function<int()> refresh) override {
    auto [input, button] = InputRow(label, "", 220);
    if (input) input->SetText(std::to_string(value));
    button.Own(button.onClick.Subscribe([input = input, onClick] {
      int n = 0;
      const std::string& t = input ? input->text() : std::string();
      // from_chars takes a minus but no plus, so a leading plus is stepped over: +25 gives 25 and
      // -3 gives -3. Empty text, letters or a number beyond int leave an error code, and onClick
      // is not called. Characters after the digits are ignored, so 12x gives 12.
      const char* first = t.data() + (!t.empty() && t[0] == '+');
      if (std::from_chars(first, t.data() + t.size(), n).ec == std::errc()) onClick(n);
    }));
    if (refresh)
      refreshers_.push_back([input = input, refresh] {
        if (input) input->SetText(std::to_string(refresh()));
      });
  }
  void Toggle(const std::string& text, bool value, std::function<void(bool)> onChange,
              std::function<bool()> refresh) override {
    auto state = std::make_shared<bool>(value);
    auto& b = kit::Button(Grid(), NameOf(text), text + (value ? ": ON" : ": OFF"), kit::Style::night, {},
                          {{460, 120}, 40, {}});
    const Ref<engine::ui::Label> caption(b.object().GetInChildren<engine::ui::Label>());
    auto show = [state, caption, text] {
      if (caption) caption->text = text + (*state ? ": ON" : ": OFF");
    };
    // The flag and caption change before onChange runs, so the handler receives the new value:
    // from OFF it gets true. onChange must hold a function, as calling an empty std::function
    // throws.
    b.Own(b.onClick.Subscribe([state, onChange, show] {
      *state = !*state;
      show();
      onChange(*state);
    }));
    if (refresh)
      refreshers_.push_back([state, show, refresh] {
        *state = refresh();
        show();
      });
  }
  // The head and body hang on root_, not on current_, so a foldout opened before the last was
  // closed lands beside it and not inside. Until CloseFoldout, new widgets go into the body.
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
    // Without this the next button could fill the free half of a pair begun in the previous
    // section.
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
  // A caption handle of one button; lives as long as the screen.
  class ButtonHandle : public DebugButtonWithInputField {
   public:
    explicit ButtonHandle(engine::ui::Button& button)
        : caption_(button.object().GetInChildren<engine::ui::Label>()) {}
    void SetTitle(const std::string& title) override {
      if (caption_) caption_->text = title;
    }

   private:
    Ref<engine::ui::Label> caption_;
  };
  DebugButtonWithInputField& Handle(engine::ui::Button& button) {
    // Each handle has its own allocation, so references given out earlier stay valid when the
    // vector grows.
    handles_.push_back(std::make_unique<ButtonHandle>(button));
    return *handles_.back();
  }
  // A text field `fieldWidth` wide at the left and the button filling the rest of the row.
  std::pair<Ref<engine::ui::TextInput>, engine::ui::Button&> InputRow(const std::string& label,
                                                                      const std::string& placeholder,
                                                                      float fieldWidth) {
    auto& row = Stacked(*current_, NameOf(label) + "Row", 130);
    auto& field = Place(row, NameOf(label) + "Field", {0, 0.5f}, {fieldWidth, 120});
    auto& face = field.Add<engine::ui::Image>();
    face.color = pal::white;
    face.cornerRadius = 30;
    auto& text = Place(field, "Text", {0.5f, 0.5f}, {fieldWidth - 20, 100}).Add<engine::ui::Label>("", 40);
    text.color = pal::night;
    text.shrinkToFit = true;
    text.minFontSize = 20;
    auto& input = field.Add<engine::ui::TextInput>();
    input.label = &text;
    input.placeholder = placeholder;
    text.text = placeholder;
    input.maxLength = 4u << 20;  // a pasted save export
    input.shownLength = 24;
    // The row is shared out as field, 20 of gap and button: a 520 field leaves 960 - 520 - 20 =
    // 420, a 220 field leaves 720. The button gets no handler here, because the callers' handlers
    // need the input returned below.
    const float buttonWidth = kWidth - fieldWidth - 20;
    auto& b = kit::Button(row, NameOf(label), label, kit::Style::ink, {}, {{buttonWidth, 120}, 40, {}});
    b.object().Get<Rect>()->At({1, 0.5f}, {buttonWidth, 120});
    return {Ref<engine::ui::TextInput>(&input), b};
  }
  std::vector<std::unique_ptr<ButtonHandle>> handles_;
  // Buttons in pairs; a label or an input row ends the pair.
  Object& Grid() {
    // A grid takes two buttons and the third starts a new one, so five in one section make grids
    // of two, two and one. The cells fit the width exactly: 2 * 470 + 20 = 960.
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
  // The latest pair of buttons in this section, or null when the next button must start one.
  Object* grid_ = nullptr;
  std::vector<std::function<void()>> refreshers_;
};

// Shows one screen at a time; a screen that asks for it is built again each time it is shown.
struct DebugPanelView : engine::scene::Comp<DebugPanelView> {
  Ref<Object> content;
  std::unique_ptr<PanelScreen> screen;
  CustomDebugger* shown = nullptr;
  DebugPanelView() = default;
  // A copy starts with no screen of its own: the shown one belongs to the original's content.
  DebugPanelView(const DebugPanelView&)  // NOLINT(bugprone-copy-constructor-init)
      : engine::scene::Comp<DebugPanelView>() {}

  void Show(CustomDebugger* which) {
    // Nothing is recorded while content is unset, so an enable during building leaves shown null
    // and the first real showing still starts from the front screen.
    if (!content || !which) return;
    // The same screen again: its widgets stay and only take new values, unless it asks to be
    // rebuilt.
    if (which == shown && screen && !which->ReSetupScreenOnShown()) return screen->RefreshWidgets();
    for (auto& child : content->children()) child->Destroy();
    screen = std::make_unique<PanelScreen>(*content);
    shown = which;
    which->SetupScreen(*screen);
    // Fields and toggles only register their refresh while being made, unlike the refreshed
    // labels, so this pass gives them their first current values.
    screen->RefreshWidgets();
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
  // Four tabs a row, as many rows as there are screens.
  const auto screens = CustomDebugger::Screens();
  // Adding 3 before the division rounds up: 5 screens give 8 / 4 = 2 rows. A row takes 96 plus 10
  // of spacing, less the gap after the last, so 2 rows need 202; with no screens one row of 96 is
  // still kept.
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
  // Activating the layer later enables the view, whose OnEnable fills the column.
  layer.SetActive(false);
  return layer;
}

}  // namespace scenes
