/*
 * Asks the player for consent and hands the answer back once. Present ties the screen to a privacy
 * object, which calls ShowPrivacyChoice with the current choice and a callback; all three buttons
 * then end in Choose, which removes the view and calls back. The open view and its callback belong
 * together, so they are replaced or cleared together. A small component fits the emblem into the
 * space above the card.
 */
#include "scenes/sdk/PrivacyScreen.h"

#include <algorithm>
#include <string>

#include "core/ui/ScreenParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/Kit.h"
#include "scenes/sdk/Widgets.h"

namespace scenes::sdk {

using namespace core::ui::parts;

namespace kit = engine::ui::kit;
using platform::sdk::ConsentChoice;

namespace {

// A line of text with an on/off switch at its right; the switch starts at `on`.
engine::ui::Toggle& Switch(engine::scene::Object& card, std::string name, std::string text, bool on) {
  namespace ui = engine::ui;
  auto& row = card.CreateChild(name + "Row");
  // The row's width is the sum of its parts: text 570, spacing 30 and switch 200 make 800.
  row.Add<ui::Rect>().size = {800, 140};
  auto& layout = row.Add<ui::Row>();
  layout.spacing = 30;
  auto& label =
      kit::Text(row, std::move(text),
                {.size = 56, .height = 140, .width = 570, .color = kit::palette::night, .outline = 0});
  label.horizontal = ui::Align::start;
  auto& o = row.CreateChild(std::move(name));
  o.Add<ui::Rect>().size = {200, 130};
  auto& base = o.Add<ui::Image>();
  base.color = ui::Darker(kit::palette::paper, 0.2f);
  base.cornerRadius = 44;
  base.outlineWidth = 6;
  base.outlineColor = kit::palette::outline;
  // The "off" text belongs to the base and "on" to the mark lying over it, so showing or hiding
  // the mark changes both colour and word.
  kit::Title(o, core::ui::parts::Tr("privacy.off"),
             {.size = 56, .height = 130, .width = 200, .color = kit::palette::night, .outline = 0});
  auto& mark = o.CreateChild("Mark");
  // An inset of 6 on each side turns 200 by 130 into 188 by 118, the size given to the "on" text;
  // the corner radius shrinks likewise from 44 to 38.
  mark.Add<ui::Rect>().Fill(6, 6, 6, 6);
  auto& face = mark.Add<ui::Image>();
  face.color = kit::palette::go;
  face.cornerRadius = 38;
  kit::Title(mark, core::ui::parts::Tr("privacy.on"),
             {.size = 56, .height = 118, .width = 188, .outline = 6});
  auto& toggle = o.Add<ui::Toggle>();
  toggle.mark = &mark;
  toggle.Set(on, false);
  // The mark is set to match `on` directly, so the switch looks right from the start.
  mark.SetActive(on);
  return toggle;
}

// An emblem centred in the band above the card, as large as the band allows up to `most` design units;
// on a screen too short for it to read (under `least`), it is not drawn. The card itself stays where the
// layout puts it, so a press never finds it moved.
struct BandEmblem : engine::scene::Comp<BandEmblem> {
  engine::scene::Ref<engine::ui::Rect> card;
  float most = 320, least = 200, margin = 40;  // design units
  // The fit is worked out anew on each update from the card's current box, so the emblem follows a
  // change of screen size or card height.
  void LateUpdate(float) override {
    auto* rect = object().Get<engine::ui::Rect>();
    auto* image = object().Get<engine::ui::Image>();
    const auto* parent = object().parent() ? object().parent()->Get<engine::ui::Rect>() : nullptr;
    if (!rect || !image || !card || !parent) return;
    const float top = card->box().min.y - parent->box().min.y;
    // With the card's top at 500 the side is 320 and y is 90; at 350 the side is 270 and y is 40;
    // at 270 only 190 would be left, under `least`, so the image is switched off.
    const float side = std::min(most, top - 2 * margin);
    image->SetEnabled(side >= least);
    if (side < least) return;
    rect->size = glm::vec2(side);
    rect->position.y = (top - side) / 2;
  }
};

}  // namespace

void PrivacyScreen::Present(platform::sdk::Privacy& privacy) {
  privacy_ = &privacy;
  Discard(view_.Get());  // a choice asked by an earlier privacy can no longer be answered
  view_ = nullptr;
  // The earlier callback is dropped without being called, so no answer reaches the privacy that
  // asked before.
  onChosen_ = {};
  privacy.SetPresenter(this);
  using engine::base::Watch;
  // Old readings go before new ones are added under the same names. The new ones hold `privacy` by
  // reference, so it must live until they are cleared, here or in OnDestroy.
  watches_.clear();
  watches_.push_back(Watch::Number("privacy.chosen", [&privacy] { return privacy.HasChosen() ? 1.0 : 0.0; }));
  watches_.push_back(
      Watch::Number("privacy.analytics", [&privacy] { return privacy.Current().analytics ? 1.0 : 0.0; }));
  watches_.push_back(Watch::Number("privacy.ads", [&privacy] { return privacy.Current().ads ? 1.0 : 0.0; }));
}

void PrivacyScreen::OnDestroy() {
  if (privacy_) privacy_->SetPresenter(nullptr);
  watches_.clear();
}

void PrivacyScreen::ShowPrivacyChoice(const ConsentChoice& current,
                                      std::function<void(ConsentChoice)> onChosen) {
  // A question still open is replaced: its callback is overwritten uncalled and its view is
  // discarded before the new one is built.
  onChosen_ = std::move(onChosen);
  Discard(view_.Get());
  auto& root = Backdrop(object(), "PrivacyScreen", kit::palette::night);
  auto& screen = Content(root);
  auto& card = kit::Card(screen, "PrivacyCard");
  // On a tall screen the privacy shield fills the band over the card.
  auto& emblem = core::ui::parts::Place(screen, "PrivacyEmblem", {0.5f, 0}, {320, 320});
  core::ui::parts::Picture(emblem, "icons/shield.svg");
  emblem.Add<BandEmblem>().card = engine::scene::Ref<engine::ui::Rect>(card.Get<engine::ui::Rect>());
  kit::Title(card, core::ui::parts::Tr("privacy.title"));
  kit::Text(card, core::ui::parts::Tr("privacy.ask"),
            {.size = 52, .height = 300, .color = kit::palette::night, .outline = 0});
  auto& analytics =
      Switch(card, "PrivacyAnalyticsToggle", core::ui::parts::Tr("privacy.analytics"), current.analytics);
  auto& ads = Switch(card, "PrivacyAdsToggle", core::ui::parts::Tr("privacy.ads"), current.ads);
  // Accept and decline pass fixed choices and ignore the switches; only the save button reads
  // them.
  kit::Button(card, "PrivacyAcceptButton", core::ui::parts::Tr("privacy.accept"), kit::Style::go,
              [this] { Choose({.ads = true, .analytics = true}); }, {.size = {800, 170}});
  kit::Button(card, "PrivacyDeclineButton", core::ui::parts::Tr("privacy.decline"), kit::Style::paper,
              [this] { Choose({.ads = false, .analytics = false}); }, {.size = {800, 150}});
  // The button's callback runs long after this function has returned, so it keeps Refs to the
  // switches. One that no longer exists counts as off, which means no consent.
  engine::scene::Ref<engine::ui::Toggle> analyticsRef(&analytics), adsRef(&ads);
  kit::Button(card, "PrivacySaveButton", core::ui::parts::Tr("privacy.save"), kit::Style::ink,
              [this, analyticsRef, adsRef] {
                Choose({.ads = adsRef && adsRef->isOn(), .analytics = analyticsRef && analyticsRef->isOn()});
              },
              {.size = {800, 150}, .fontSize = 64});
  view_ = &root;
}

void PrivacyScreen::Choose(ConsentChoice choice) {
  Discard(view_.Get());
  view_ = nullptr;
  // The callback is moved out before it is called. A second press then finds nothing to call, and
  // a callback that asks again can store a new one without having it cleared afterwards.
  if (auto done = std::exchange(onChosen_, {})) done(choice);
}

}  // namespace scenes::sdk
