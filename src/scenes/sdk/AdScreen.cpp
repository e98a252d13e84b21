/*
 * Shows the SDK's test ads as interface objects, with one slot and at most one tracked view per
 * format. Present registers the screen with the ad units and builds the slots; ShowAd then fills a
 * slot and HideAd empties it. Repeated ShowAd calls for a full-screen ad refresh the standing
 * view, while the other formats are rebuilt. The banner also reserves space at the bottom of the
 * safe area, a setting that is shared beyond this component and so has to be released whenever the
 * banner goes.
 */
#include "scenes/sdk/AdScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/ui/ScreenParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/kit/Kit.h"
#include "platform/sdk/Ads.h"
#include "scenes/sdk/Widgets.h"

namespace scenes::sdk {

using namespace core::ui::parts;

using engine::scene::Object;
using platform::sdk::AdFormat;
using platform::sdk::AdView;
namespace ui = engine::ui;
namespace kit = engine::ui::kit;

namespace {

// Decides three things: whether a repeated ShowAd updates the view in place, which builder makes
// it, and whether hiding it resets the personalisation reading.
bool IsFullScreen(AdFormat format) {
  return format == AdFormat::interstitial || format == AdFormat::rewardedVideo ||
         format == AdFormat::appOpenRewardedInterstitial;
}

// Slots in drawing order: later ones cover earlier ones.
constexpr AdFormat kDrawOrder[] = {AdFormat::banner,        AdFormat::native,
                                   AdFormat::rectangle,     AdFormat::interstitial,
                                   AdFormat::rewardedVideo, AdFormat::appOpenRewardedInterstitial};

// The format's title in the text tables.
const char* TitleKey(AdFormat format) {
  // The switch names each format and has no default; the return after it serves only a value
  // outside those named. BuildSquare also passes the result to Keyed, so it must be a text key and
  // not a finished caption.
  switch (format) {
    case AdFormat::banner: return "ad.banner";
    case AdFormat::interstitial: return "ad.interstitial";
    case AdFormat::rewardedVideo: return "ad.rewardedVideo";
    case AdFormat::appOpenRewardedInterstitial: return "ad.appOpen";
    case AdFormat::native: return "ad.native";
    case AdFormat::rectangle: return "ad.rectangle";
  }
  return "ad.banner";
}

// Names the view itself and, with "Slot" added, its slot: the banner stands as "BannerAd" inside
// "BannerAdSlot".
const char* ViewName(AdFormat format) {
  switch (format) {
    case AdFormat::banner: return "BannerAd";
    case AdFormat::interstitial: return "InterstitialAd";
    case AdFormat::rewardedVideo: return "RewardedVideoAd";
    case AdFormat::appOpenRewardedInterstitial: return "AppOpenAd";
    case AdFormat::native: return "NativeAd";
    case AdFormat::rectangle: return "RectangleAd";
  }
  return "Ad";
}

// Each format has its own look, so a glance tells which one the game asked for.
ui::Color BackdropOf(AdFormat format) {
  switch (format) {
    case AdFormat::rewardedVideo: return kit::palette::video;
    case AdFormat::appOpenRewardedInterstitial: return kit::palette::night;
    default: return kit::palette::ink;
  }
}

std::string Upper(std::string text) {
  // The cast to unsigned char is required: std::toupper has undefined behaviour for negative
  // values other than EOF, which a plain char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Gives the label's object a name by which LabelAt can find it again on later ticks.
ui::Label& Named(ui::Label& label, std::string name) {
  label.object().name = std::move(name);
  return label;
}

// Gives null both when no object has the name and when the object has no label, so callers test
// one result.
ui::Label* LabelAt(Object& root, std::string_view name) {
  Object* o = root.FindDeep(name);
  return o ? o->Get<ui::Label>() : nullptr;
}

}  // namespace

void AdScreen::Present(platform::sdk::Ads& ads) {
  ads_ = &ads;
  for (auto& shown : views_) {  // ads of earlier units can no longer be closed
    // Each old view is dropped and its reference cleared, so the next ShowAd builds a new one with
    // the new unit's close callback instead of updating the old.
    Discard(shown.Get());
    shown = nullptr;
  }
  ReserveBannerStrip(false);
  // BuildSlots fills the whole array at once, so its first entry tells whether that has happened.
  if (!slots_[0]) BuildSlots();  // once: a second Present keeps the slots
  ads.SetPresenter(this);
  personalisedShown_ = -1;
  // The reading goes through a Ref and not a bare `this`, so it falls back to -1 if the component
  // is gone.
  watch_ = engine::base::Watch::Number("ad.personalised", [self = engine::scene::Ref<AdScreen>(this)] {
    return self ? self->personalisedShown_ : -1.0;
  });
}

void AdScreen::BuildSlots() {
  // Slots are created in drawing order but stored by the format's enum value, the index ShowAd and
  // HideAd use. Reordering kDrawOrder changes what covers what and leaves the lookup intact.
  for (AdFormat format : kDrawOrder) {
    auto& slot = object().CreateChild(std::string(ViewName(format)) + "Slot");
    slot.Add<ui::Rect>().Fill();
    if (format == AdFormat::banner) slot.Add<ui::SafeArea>();
    slots_[static_cast<size_t>(format)] = &slot;
  }
}

void AdScreen::OnDestroy() {
  // The ad units hold this component as their presenter, so it is withdrawn before the component
  // goes. The reserved strip is static state and would otherwise outlast the banner.
  if (ads_) ads_->SetPresenter(nullptr);
  ReserveBannerStrip(false);
}

// The game's screens keep clear of the strip while it shows, as on a phone, where the banner is a view
// of its own over the game.
void AdScreen::ReserveBannerStrip(bool shown) { ui::SafeArea::SetReservedBottom(shown ? kBannerHeight : 0); }

void AdScreen::ShowAd(const AdView& view) {
  const size_t i = static_cast<size_t>(view.format);
  Object* slot = slots_[i].Get();
  // Until Present has built the slots there is nowhere to draw, and the call does nothing.
  if (!slot) return;
  if (Object* shown = views_[i].Get(); shown && IsFullScreen(view.format)) {
    UpdateFullScreen(*shown, view);  // a tick of the countdown
    return;
  }
  // Banner and squares are replaced on each call, so a new placement or position takes effect.
  Discard(views_[i].Get());
  if (IsFullScreen(view.format)) {
    views_[i] = &BuildFullScreen(*slot, view);
  } else if (view.format == AdFormat::banner) {
    views_[i] = &BuildBanner(*slot, view);
    ReserveBannerStrip(true);
  } else {
    views_[i] = &BuildSquare(*slot, view);
  }
}

void AdScreen::HideAd(AdFormat format) {
  auto& shown = views_[static_cast<size_t>(format)];
  Discard(shown.Get());
  shown = nullptr;
  if (format == AdFormat::banner) ReserveBannerStrip(false);
  // Any full-screen format resets the reading, as one value serves all three.
  if (IsFullScreen(format)) personalisedShown_ = -1;
}

Object& AdScreen::BuildFullScreen(Object& slot, const AdView& view) {
  auto& root = Backdrop(slot, ViewName(view.format), BackdropOf(view.format));
  auto& screen = Content(root);
  TestAdBadge(screen, Tr("ad.testAd"));
  auto& card = kit::Card(screen, "AdCard");
  kit::Title(card, Tr(TitleKey(view.format)));
  Keyed(kit::Text(card, Tr("ad.standIn")), "ad.standIn");
  // Which ad the player's privacy choice allows, as of this ad.
  personalisedShown_ = view.personalised ? 1 : 0;
  const char* picked = view.personalised ? "ad.personalised" : "ad.notPersonalised";
  Named(Keyed(kit::Text(card, Tr(picked),
                        {.size = 44, .height = 70, .color = kit::palette::night, .outline = 0}),
              picked),
        "AdPersonalisation");
  // Countdown and note start empty and are only named here; UpdateFullScreen writes their text.
  Named(kit::Title(card, "", {.size = 260, .height = 300, .color = kit::palette::coin}), "Countdown");
  Named(kit::Text(card, ""), "AdNote");
  // As wide as the card: the caption counts down ("CLOSE IN 5") and is long in some languages.
  kit::Button(card, "AdCloseButton", Tr("common.close"), kit::Style::go,
              [close = view.close] {
                if (close) close();
              },
              {.size = {800, 180}});
  // This has to come after the card is complete, since the update finds its parts by name. The
  // first picture and every later tick thus follow the same rules.
  UpdateFullScreen(root, view);
  return root;
}

void AdScreen::UpdateFullScreen(Object& shown, const AdView& view) {
  const bool closeEarly = platform::sdk::AdFormatSettings::For(view.format).closeEarly;
  // Rounding up keeps a started second on display: 4.2 shows 5 and 0.3 shows 1, so 0 appears only
  // when the time is up.
  const int seconds = static_cast<int>(std::ceil(view.secondsLeft));
  if (auto* countdown = LabelAt(shown, "Countdown"))
    countdown->text = seconds > 0 ? std::to_string(seconds) : "0";
  if (auto* note = LabelAt(shown, "AdNote")) {
    if (!view.rewarded)
      note->text = Tr(view.canClose ? "ad.closeToGoOn" : "ad.closableSoon");
    else
      note->text = Tr(view.canClose ? "ad.rewardEarned" : "ad.watchToEnd");
  }
  Object* close = shown.FindDeep("AdCloseButton");
  if (!close) return;
  // The button works once the ad may close, or from the start if the format's settings allow
  // closing early. The caption tells the cases apart: with 4.2 seconds left and closing not yet
  // allowed it offers to skip if closeEarly is set, and otherwise counts "5".
  const bool live = view.canClose || closeEarly;
  close->Get<ui::Button>()->interactable = live;
  close->Get<ui::Image>()->color = live ? kit::palette::go : ui::Darker(kit::palette::paper, 0.35f);
  if (auto* caption = LabelAt(*close, "Caption"))
    caption->text = view.canClose ? Tr("common.close")
                    : closeEarly  ? Tr("ad.skip")
                                  : Tr("ad.closeIn", {{"seconds", std::to_string(seconds)}});
}

Object& AdScreen::BuildBanner(Object& slot, const AdView& view) {
  auto& o = slot.CreateChild(ViewName(view.format));
  auto& rect = o.Add<ui::Rect>();
  // Both anchors lie on the bottom edge, from left to right, so the width follows the slot and the
  // 0 in size adds nothing to it.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.size = {0, kBannerHeight};
  auto& strip = o.Add<ui::Image>();
  strip.color = kit::palette::night;
  strip.outlineWidth = 4;
  strip.outlineColor = kit::palette::coin;
  strip.raycastTarget = false;
  // Keyed returns the badge's label, but the box around it is what has to move, hence the step to
  // the parent.
  Keyed(TestAdBadge(o, Tr("ad.testAd"), 90), "ad.testAd")
      .object()
      .parent()
      ->Get<ui::Rect>()
      ->At({0, 0.5f}, {360, 90}, {30, 0});
  auto& caption = o.CreateChild("Caption");
  // The left inset clears the badge, which starts at 30 and is 360 wide: it ends at 390, leaving a
  // gap of 30.
  caption.Add<ui::Rect>().Fill(420, 0, 30, 0);
  // Keyed, like the badge: a banner stays up through a change of language.
  const bool plain = view.placement.empty() || view.placement == "banner";
  // A placement such as "shop" is put into the caption as "SHOP". An empty one, or one that merely
  // repeats "banner", gets the plain title without tokens.
  const engine::ui::Tokens at =
      plain ? engine::ui::Tokens{} : engine::ui::Tokens{{"placement", Upper(view.placement)}};
  auto& label = Keyed(caption.Add<ui::Label>(Tr(plain ? "ad.banner" : "ad.bannerAt", at), 56),
                      plain ? "ad.banner" : "ad.bannerAt", at);
  label.color = kit::palette::white;
  label.outlineWidth = 5;
  label.outlineColor = kit::palette::outline;
  label.shrinkToFit = true;
  return o;
}

Object& AdScreen::BuildSquare(Object& slot, const AdView& view) {
  const bool native = view.format == AdFormat::native;
  auto& o = slot.CreateChild(ViewName(view.format));
  // The game places it in screen pixels; it stays whole on the canvas.
  const ui::Canvas* canvas = object().GetInParent<ui::Canvas>();
  const float scale = canvas ? canvas->scale() : 1;
  const glm::vec2 room = canvas ? canvas->designSize() - glm::vec2(kSquareSide) : glm::vec2(0);
  // Pixels are divided by the canvas scale, then held so that the square fits: at scale 2 on a
  // canvas 1080 wide, x = 900 becomes 450, while x = 1500 becomes 750 and is held at 1080 - 480 =
  // 600. The inner max keeps the upper bound from falling below 0 on a canvas smaller than the
  // square. Without a canvas the position is (0, 0).
  const glm::vec2 at =
      glm::clamp(glm::vec2(view.x, view.y) / scale, glm::vec2(0), glm::max(room, glm::vec2(0)));
  o.Add<ui::Rect>().At({0, 0}, glm::vec2(kSquareSide), at);
  auto& face = o.Add<ui::Image>();
  face.color = native ? kit::palette::paper : kit::palette::ink;
  face.cornerRadius = 48;
  face.outlineWidth = 6;
  face.outlineColor = kit::palette::outline;
  face.edgeDepth = 20;
  face.edgeColor = {0, 0, 0, 0.28f};
  face.raycastTarget = false;
  Keyed(TestAdBadge(o, Tr("ad.testAd"), 90), "ad.testAd");
  auto& body = o.CreateChild("Body");
  // The side insets of 30 leave 420 units, the same kSquareSide - 60 that the texts below use as
  // their width.
  body.Add<ui::Rect>().Fill(30, 140, 30, 40);
  auto& column = body.Add<ui::Column>();
  column.spacing = 10;
  column.along = ui::Align::center;
  const ui::Color ink = native ? kit::palette::night : kit::palette::white;
  Keyed(kit::Title(body, Tr(TitleKey(view.format)),
                   {.size = 90,
                    .height = 120,
                    .width = kSquareSide - 60,
                    .color = ink,
                    .outline = native ? 0.0f : 8.0f}),
        TitleKey(view.format));
  Keyed(kit::Text(body, Tr("ad.standIn"),
                  {.size = 48, .height = 120, .width = kSquareSide - 60, .color = ink, .outline = 0}),
        "ad.standIn");
  return o;
}

}  // namespace scenes::sdk
