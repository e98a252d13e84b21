#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Stack.h"

namespace engine::scene {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// The widget kit: screens written as nested calls that read like their outline,
//   auto& card = kit::Card(root, {.name = "WinCard"});
//   kit::Title(card, {.key = "win.title"});
//   kit::Button(card, {.name = "NextButton", .key = "common.next", .onClick = onNext});
// Each call takes one definition with named fields, its defaults in the struct. Sizes are design units of
// the 1080-wide canvas. Containers stack their children in a column. A `key` names the text in the
// strings table: the label shows it from the first frame on and follows a change of language.
namespace engine::ui::kit {

namespace palette {
constexpr Color ink = Hex(0x1E88F7);
constexpr Color enemy = Hex(0xF0483E);
constexpr Color go = Hex(0x4CC93F);
constexpr Color coin = Hex(0xFFC425);
constexpr Color video = Hex(0x9B5CF6);
constexpr Color night = Hex(0x1C2541);
constexpr Color paper = Hex(0xF7F4EC);
constexpr Color white = Hex(0xFFFFFF);
constexpr Color outline = Hex(0x141A33);  // behind white type and round thick shapes
}  // namespace palette

enum class Style { go, video, coin, ink, enemy, night, paper };
Color ColorOf(Style style);

constexpr float kMinTap = 120;  // nothing tappable is smaller either way

// A rounded shape of one colour with an outline, that lets taps through to what lies under it.
Image& Fill(scene::Object& o, Color color, float radius, float outline = 0);

// A full-screen root inside the safe area, for one screen; it keeps clear of the reserved bottom strip.
scene::Object& Screen(scene::Object& canvas, std::string name);

struct CardDef {
  std::string name;
  glm::vec2 size{920, 0};  // a height of 0 fits the content
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 position{0};
  Style style = Style::paper;
  float spacing = 40;
  Padding padding{60, 60, 60, 80};
};
// A rounded card with a darker lower edge; its children stack in a column.
scene::Object& Card(scene::Object& parent, CardDef def);

struct TitleDef {
  std::string text;
  std::string key;  // shown in place of `text` when set
  float size = 110;
  float height = 150;
  float width = 0;  // 0: the parent's inner width when it stacks, else 800
  Color color = palette::white;
  float outline = 9;
  bool wrap = true;
};
// Heavy white outlined type, shrunk (and broken into lines) to fit its box.
Label& Title(scene::Object& parent, TitleDef def);

struct TextDef {
  std::string text;
  std::string key;
  Tokens tokens;  // filled into the key's text
  float size = 60;
  float height = 160;
  float width = 0;
  Color color = palette::night;
  bool wrap = true;
};
// Body text without an outline, in night blue and wrapped unless asked otherwise.
Label& Text(scene::Object& parent, TextDef def);

struct ButtonDef {
  std::string name;
  std::string text;
  std::string key;  // the caption's text key, shown in place of `text` when set
  Style style = Style::go;
  std::function<void()> onClick;  // kept as long as the button lives
  glm::vec2 size{620, 180};
  float fontSize = 76;
  std::string icon;  // drawn left of the text
};
// A thick button that sinks when pressed.
ui::Button& Button(scene::Object& parent, ButtonDef def);

struct AmountDef {
  std::string name;
  std::string icon;
  std::string value;
  glm::vec2 size{320, 110};
  float fontSize = 64;
};
// An icon beside an amount, on a dark pill; returns the label to change the amount.
Label& Amount(scene::Object& parent, AmountDef def);

// The top panel of amounts, across the top of a screen.
struct AmountItem {
  std::string name;
  std::string icon;
  std::string value;
};
scene::Object& TopPanel(scene::Object& screen, std::vector<AmountItem> amounts);

// The tab bar across the bottom of a screen; each tab is a button named by its `name`.
struct Tab {
  std::string name;
  std::string icon;
  std::string text;
  std::function<void()> onSelect;
  std::string key;  // the caption's text key; `text` shows without one
};
// The captions share one size (a FitGroup of this tag on the bar).
inline constexpr const char* kTabCaptions = "tabCaption";
scene::Object& TabBar(scene::Object& screen, std::vector<Tab> tabs, size_t selected = 0);

// Marks a tab bar's tab as the shown one: the coin colour on its face, the others this one.
void SelectTab(scene::Object& tabBar, size_t index);
Color InactiveTabColor();

}  // namespace engine::ui::kit
