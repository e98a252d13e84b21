#include "scenes/SeasonalEntry.h"
#include "scenes/SideColumn.h"

#include "core/ui/ScreenParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"
#include "seasonal/ui/SeasonalEntryButtonView.h"
#include "seasonal/ui/SeasonalPulse.h"
#include "seasonal/ui/ThemedElement.h"

namespace scenes {

using namespace core::ui::parts;

namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::ui::Image;
using engine::ui::Rect;
using seasonal::ui::SeasonalThemeRole;

void BuildSeasonalEntryButton(Object& screen) {
  Object& slot = SideSlot(screen, "SeasonalEntry", {230, 324});
  auto& view = slot.Add<seasonal::ui::SeasonalEntryButtonView>();
  Object& content = Place(slot, {.name = "Content", .anchor = {0.5f, 0}, .size = {230, 324}});
  view.content = &content;
  Object& button = Place(content, {.name = "SeasonalEntryButton", .anchor = {0.5f, 0}, .size = {200, 200}});
  auto& face = button.Add<Image>();
  face.color = pal::night;
  face.cornerRadius = 50;
  face.outlineWidth = 6;
  face.outlineColor = pal::outline;
  face.edgeDepth = 14;
  face.edgeColor = {0, 0, 0, 0.3f};
  auto& tap = button.Add<engine::ui::Button>();
  tap.Own(tap.onClick.Subscribe([v = engine::scene::Ref(&view)] {
    if (v) v->Click();
  }));
  Object& icon = Place(button, {.name = "Icon", .size = {150, 150}, .position = {0, -6}});
  Picture(icon, "seasonal/art/token-frost.svg");
  icon.Add<seasonal::ui::ThemedElement>(SeasonalThemeRole::EntryButtonIcon);
  icon.Add<seasonal::ui::SeasonalPulse>();
  Object& dot =
      Place(button, {.name = "Notification", .anchor = {1, 0}, .size = {56, 56}, .position = {10, -10}});
  auto& dotFace = dot.Add<Image>();
  dotFace.color = pal::enemy;
  dotFace.cornerRadius = 28;
  dotFace.outlineWidth = 5;
  dotFace.outlineColor = pal::white;
  dotFace.raycastTarget = false;
  view.notificationIcon = &dot;
  Object& bar =
      Place(content, {.name = "Progress", .anchor = {0.5f, 0}, .size = {200, 30}, .position = {0, 208}});
  auto& back = bar.Add<Image>();
  back.color = engine::ui::Darker(pal::paper, 0.25f);
  back.cornerRadius = 15;
  back.outlineWidth = 4;
  back.outlineColor = pal::outline;
  back.raycastTarget = false;
  Object& fill = bar.CreateChild("Fill");
  auto& fillRect = fill.Add<Rect>();
  auto& fillFace = fill.Add<Image>();
  fillFace.color = seasonal::ui::SeasonalEventTheme::BrandGreen;
  fillFace.cornerRadius = 15;
  fillFace.raycastTarget = false;
  fill.Add<seasonal::ui::ThemedElement>(SeasonalThemeRole::EntryButtonProgressBarFill);
  auto& slider = bar.Add<engine::ui::Slider>();
  slider.interactable = false;
  slider.fill = &fillRect;
  view.progressFill = &slider;
  // Room for two lines: the countdown before the start ("Starts in" / "6d 13h") is narrowed by its
  // coming-soon margins; a day's label takes the first line, under the bar.
  Object& label =
      Place(content, {.name = "DayLabel", .anchor = {0.5f, 0}, .size = {230, 84}, .position = {0, 240}});
  auto& text = label.Add<engine::ui::Label>("", 40);
  text.wrap = true;
  text.vertical = engine::ui::Align::start;
  text.color = pal::white;
  text.outlineWidth = 7;
  text.outlineColor = pal::outline;
  text.shrinkToFit = true;
  text.minFontSize = 30;
  view.dayLabel = &text;
  content.Add<seasonal::ui::SeasonalThemeApplier>();
  content.SetActive(false);
}

}  // namespace scenes
