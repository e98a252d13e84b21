/*
 * Builds the event's entry in a side column slot: a button with an icon and a notification dot,
 * then a progress bar and a day label under it. The view component sits on the slot and is handed
 * the pieces it works with. They all hang under one content object, which starts hidden while the
 * slot and its view stay active.
 */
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
  Object& slot = SideSlot(screen, "SeasonalEntry", {230, 300});
  auto& view = slot.Add<seasonal::ui::SeasonalEntryButtonView>();
  Object& content = Place(slot, "Content", {0.5f, 0}, {230, 300});
  view.content = &content;
  Object& button = Place(content, "SeasonalEntryButton", {0.5f, 0}, {200, 200});
  auto& face = button.Add<Image>();
  face.color = pal::night;
  face.cornerRadius = 50;
  face.outlineWidth = 6;
  face.outlineColor = pal::outline;
  face.edgeDepth = 14;
  face.edgeColor = {0, 0, 0, 0.3f};
  auto& tap = button.Add<engine::ui::Button>();
  // The press goes through a reference that is tested first, so it does nothing if the view is
  // gone.
  tap.Own(tap.onClick.Subscribe([v = engine::scene::Ref(&view)] {
    if (v) v->Click();
  }));
  // Raised 6 units, because the face's 14-unit edge takes up the foot of the button.
  Object& icon = Place(button, "Icon", {0.5f, 0.5f}, {150, 150}, {0, -6});
  Picture(icon, "seasonal/art/token-frost.svg");
  icon.Add<seasonal::ui::ThemedElement>(SeasonalThemeRole::EntryButtonIcon);
  icon.Add<seasonal::ui::SeasonalPulse>();
  Object& dot = Place(button, "Notification", {1, 0}, {56, 56}, {10, -10});
  auto& dotFace = dot.Add<Image>();
  dotFace.color = pal::enemy;
  // Half of the dot's 56 units, which makes it a circle.
  dotFace.cornerRadius = 28;
  dotFace.outlineWidth = 5;
  dotFace.outlineColor = pal::white;
  // Lets a tap on the dot through to the button it overlaps.
  dotFace.raycastTarget = false;
  view.notificationIcon = &dot;
  // Offsets run down from the content's top: the button takes 0 to 200, this bar 214 to 248, and
  // the label starts at 250.
  Object& bar = Place(content, "Progress", {0.5f, 0}, {200, 34}, {0, 214});
  auto& back = bar.Add<Image>();
  back.color = engine::ui::Darker(pal::paper, 0.25f);
  back.cornerRadius = 17;
  back.outlineWidth = 4;
  back.outlineColor = pal::outline;
  back.raycastTarget = false;
  Object& fill = bar.CreateChild("Fill");
  // Gets no size or anchors here; the slider below takes this rect as its fill.
  auto& fillRect = fill.Add<Rect>();
  auto& fillFace = fill.Add<Image>();
  fillFace.color = seasonal::ui::SeasonalEventTheme::BrandGreen;
  fillFace.cornerRadius = 17;
  fillFace.raycastTarget = false;
  fill.Add<seasonal::ui::ThemedElement>(SeasonalThemeRole::EntryButtonProgressBarFill);
  auto& slider = bar.Add<engine::ui::Slider>();
  // The slider only displays progress; the player cannot drag it.
  slider.interactable = false;
  slider.fill = &fillRect;
  view.progressFill = &slider;
  Object& label = Place(content, "DayLabel", {0.5f, 0}, {230, 56}, {0, 250});
  auto& text = label.Add<engine::ui::Label>("", 40);
  text.color = pal::white;
  text.outlineWidth = 7;
  text.outlineColor = pal::outline;
  // A long caption shrinks from 40 towards 20 to fit the 230-unit width.
  text.shrinkToFit = true;
  text.minFontSize = 20;
  view.dayLabel = &text;
  content.Add<seasonal::ui::SeasonalThemeApplier>();
  // The theme applier sits on this object, so it is inactive too until the content is shown.
  content.SetActive(false);
}

}  // namespace scenes
