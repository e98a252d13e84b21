/*
 * Builds ready-made interface pieces as small trees of scene objects. A builder that makes an
 * object creates it under the given parent, adds its Rect first, then the images, labels and
 * layouts, and returns the part a caller goes on to use. Shape, Icon and Caption hold the looks
 * that the pieces share. Things placed in a Card, TopPanel or TabBar get their positions from its
 * Stack at layout, so their builders set only a size.
 */
#include "engine/ui/kit/Kit.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"

namespace engine::ui::kit {

namespace {
constexpr float kEdge = 16;    // depth of the darker lower edge
constexpr float kRadius = 44;  // corner radius of buttons
constexpr float kCardRadius = 64;

// The width a child gets: its own, else the stacking parent's inner width.
float WidthIn(const scene::Object& parent, float wanted) {
  if (wanted > 0) return wanted;
  const Rect* r = parent.Get<Rect>();
  const Stack* s = parent.Get<Stack>();
  // A card 900 wide with 40 of padding at each side gives its titles 820. The parent's size must
  // be set before children are added, since the width is computed once here and does not follow
  // later changes.
  if (r && s && r->size.x > 0) return r->size.x - s->padding.left - s->padding.right;
  return 800;
}

Image& Shape(scene::Object& o, Color color, float radius, float edge) {
  auto& image = o.Add<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.edgeDepth = edge;
  image.edgeColor = {0, 0, 0, 0.28f};
  return image;
}

scene::Object& Icon(scene::Object& parent, const std::string& icon, glm::vec2 size, glm::vec2 anchor,
                    glm::vec2 position) {
  auto& o = parent.CreateChild("Icon");
  o.Add<Rect>().At(anchor, size, position);
  auto& image = o.Add<Image>();
  image.texture = icon;
  // Icons are decoration: presses should reach the control they lie on.
  image.raycastTarget = false;
  return o;
}

Label& Caption(scene::Object& o, std::string text, float size, Color color, float outline) {
  auto& label = o.Add<Label>(std::move(text), size);
  label.color = color;
  label.outlineWidth = outline;
  label.outlineColor = palette::outline;
  label.shrinkToFit = true;
  // A caption too wide for its box may shrink to half its size, so 40 goes no lower than 20.
  label.minFontSize = size * 0.5f;
  return label;
}
}  // namespace

Color ColorOf(Style style) {
  switch (style) {
    case Style::go: return palette::go;
    case Style::video: return palette::video;
    case Style::coin: return palette::coin;
    case Style::ink: return palette::ink;
    case Style::enemy: return palette::enemy;
    case Style::night: return palette::night;
    case Style::paper: return palette::paper;
  }
  // Reached only by a value that is none of the enumerators; it gives such a value the paper
  // colour.
  return palette::paper;
}

Image& Fill(scene::Object& o, Color color, float radius, float outline) {
  auto& image = o.Add<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.outlineWidth = outline;
  image.outlineColor = palette::outline;
  // Unlike Shape, which leaves this setting alone, a plain fill does not catch presses.
  image.raycastTarget = false;
  return image;
}

scene::Object& Screen(scene::Object& canvas, std::string name) {
  auto& o = canvas.CreateChild(std::move(name));
  o.Add<Rect>().Fill();
  // Screens keep above the reserved bottom strip, which a SafeArea ignores by default.
  o.Add<SafeArea>().clearsReserved = true;
  return o;
}

scene::Object& Card(scene::Object& parent, CardDef def) {
  auto& o = parent.CreateChild(std::move(def.name));
  o.Add<Rect>().At(def.anchor, def.size, def.position);
  auto& image = Shape(o, ColorOf(def.style), kCardRadius, kEdge * 1.5f);
  image.outlineWidth = 6;
  image.outlineColor = palette::outline;
  auto& column = o.Add<Column>();
  column.spacing = def.spacing;
  column.padding = def.padding;
  // A height of 0 or less asks for a card as tall as its children; a positive height stays fixed.
  column.fitContent = def.size.y <= 0;
  return o;
}

Label& Title(scene::Object& parent, TitleDef def) {
  auto& o = parent.CreateChild("Title");
  o.Add<Rect>().size = {WidthIn(parent, def.width), def.height};
  Label& label = Caption(o, std::move(def.text), def.size, def.color, def.outline);
  label.wrap = def.wrap;
  if (!def.key.empty()) label.SetKey(std::move(def.key));
  return label;
}

Label& Text(scene::Object& parent, TextDef def) {
  // The key is left out of this call on purpose, so that it is set just once below, together with
  // its tokens.
  Label& label = Title(parent, {.text = std::move(def.text),
                                .size = def.size,
                                .height = def.height,
                                .width = def.width,
                                .color = def.color,
                                .outline = 0,
                                .wrap = def.wrap});
  if (!def.key.empty()) label.SetKey(std::move(def.key), std::move(def.tokens));
  label.object().name = "Text";
  return label;
}

ui::Button& Button(scene::Object& parent, ButtonDef def) {
  const Style style = def.style;
  auto& o = parent.CreateChild(std::move(def.name));
  // Each side is raised to at least kMinTap, so a smaller size in the definition does not make the
  // button hard to hit.
  const glm::vec2 size = glm::max(def.size, glm::vec2(kMinTap));
  o.Add<Rect>().size = size;
  auto& face = Shape(o, ColorOf(style), kRadius, kEdge);
  face.outlineWidth = 6;
  face.outlineColor = palette::outline;
  auto& button = o.Add<ui::Button>();
  button.sinkDepth = kEdge * 0.75f;
  if (def.onClick) button.Own(button.onClick.Subscribe(std::move(def.onClick)));

  // The caption sits on the face, above the edge; an icon takes a square at its left.
  auto& caption = o.CreateChild("Caption");
  // A button 200 high gets an icon of 124, and its caption then starts at 36 + 124 + 10 = 170 from
  // the left.
  const float iconSide = def.icon.empty() ? 0 : size.y * 0.62f;
  // Beside an icon the caption starts just past it and keeps a narrower right margin, so that a small
  // button's caption still reads.
  if (def.icon.empty())
    caption.Add<Rect>().Fill(40, 10, 40, kEdge + 10);
  else
    caption.Add<Rect>().Fill(36 + iconSide + 10, 10, 24, kEdge + 10);
  // The light paper and coin faces take dark text without an outline; on the other styles the text
  // is white and outlined.
  const Color ink = style == Style::paper || style == Style::coin ? palette::night : palette::white;
  // A long word of another language takes a second line before it shrinks past reading.
  auto& label = Caption(caption, std::move(def.text), def.fontSize, ink, ink == palette::white ? 7 : 0);
  label.wrap = true;
  if (!def.key.empty()) label.SetKey(std::move(def.key));
  // Raised by half the edge depth, 8 units, to centre the icon on the face and not on the whole
  // button.
  if (!def.icon.empty()) Icon(o, def.icon, glm::vec2(iconSide), {0, 0.5f}, {36, -kEdge / 2});
  return button;
}

Label& Amount(scene::Object& parent, AmountDef def) {
  auto& o = parent.CreateChild(std::move(def.name));
  o.Add<Rect>().size = def.size;
  // A radius of half the height rounds the ends fully: 55 for a pill 110 high.
  auto& pill = Shape(o, Darker(palette::night, 0.1f), def.size.y / 2, 0);
  pill.color.a = 0.85f;
  pill.raycastTarget = false;
  const float side = def.size.y * 1.05f;
  // For a height of 110 the icon is 115.5 wide and sits 28.9 past the left end; the value's box
  // starts at 98.2, clear of most of the icon.
  Icon(o, def.icon, glm::vec2(side), {0, 0.5f}, {-side * 0.25f, 0});
  auto& caption = o.CreateChild("Value");
  caption.Add<Rect>().Fill(side * 0.85f, 0, 24, 0);
  return Caption(caption, std::move(def.value), def.fontSize, palette::white, 6);
}

scene::Object& TopPanel(scene::Object& screen, std::vector<AmountItem> amounts) {
  auto& o = screen.CreateChild("TopPanel");
  auto& rect = o.Add<Rect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  rect.size = {0, 150};
  auto& row = o.Add<Row>();
  // Three pills of 300 with two gaps take 980, which centred in 1080 starts at 50; the first icon
  // then reaches out to about 21.
  row.spacing = 40;
  row.padding = {40, 20, 40, 20};
  row.along = Align::center;
  // Three pills and their icons, which stand out a quarter to the left, stay inside 1080 units.
  for (AmountItem& a : amounts)
    Amount(o, {.name = std::move(a.name),
               .icon = std::move(a.icon),
               .value = std::move(a.value),
               .size = {300, 110}});
  return o;
}

scene::Object& TabBar(scene::Object& screen, std::vector<Tab> tabs, size_t selected) {
  auto& o = screen.CreateChild("TabBar");
  auto& rect = o.Add<Rect>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.size = {0, 210};
  auto& bar = Shape(o, palette::night, 0, 0);
  bar.outlineWidth = 0;
  // The captions below join this group by the same name, kTabCaptions, so the two must stay equal.
  o.Add<FitGroup>(kTabCaptions);
  auto& row = o.Add<Row>();
  row.padding = {20, 20, 20, 20};
  row.spacing = 10;
  row.along = Align::center;
  // Each tab keeps its own height, so the active one can stand taller than the rest.
  row.across = Align::center;
  // The width left after padding and gaps is shared out evenly: five tabs get (1080 - 40 - 40) / 5
  // = 200 each. The division is on integers, so four tabs get 252, and the lower limit of 1 avoids
  // dividing by zero when there are no tabs.
  const float width =
      (1080 - 40 - 10 * (std::max<size_t>(tabs.size(), 1) - 1)) / std::max<size_t>(tabs.size(), 1);
  for (Tab& tab : tabs) {
    auto& t = o.CreateChild(std::move(tab.name));
    t.Add<Rect>().size = {std::max(width, kMinTap), 170};
    Shape(t, palette::ink, 36, 10);
    auto& button = t.Add<ui::Button>();
    button.sinkDepth = 6;
    if (tab.onSelect) button.Own(button.onClick.Subscribe(std::move(tab.onSelect)));
    Icon(t, tab.icon, {92, 92}, {0.5f, 0}, {0, 14});
    auto& caption = t.CreateChild("Caption");
    auto& cr = caption.Add<Rect>();
    cr.anchorMin = {0, 1};
    cr.anchorMax = {1, 1};
    cr.pivot = {0.5f, 1};
    cr.size = {-4, 56};
    cr.position = {0, -16};
    Label& label = Caption(caption, std::move(tab.text), 40, palette::white, 5);
    label.key = std::move(tab.key);
    label.fitGroup = kTabCaptions;
  }
  // Comes after the loop because it colours the tabs that exist by then.
  SelectTab(o, selected);
  return o;
}

Color InactiveTabColor() { return Darker(palette::ink, 0.35f); }

void SelectTab(scene::Object& tabBar, size_t index) {
  // The bar's children are taken to be its tabs in order, so another child placed among them would
  // shift the indices. An index past the end leaves every tab in the inactive colour.
  const auto& tabs = tabBar.children();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (auto* face = tabs[i]->Get<Image>()) face->color = i == index ? palette::coin : InactiveTabColor();
}

}  // namespace engine::ui::kit
