/*
 * Builds the mission UI: a full screen with one row per quest in the catalogue, a small widget for
 * the drawing screen and a counter badge for a tab. The code here lays out objects and hands Refs
 * and callbacks to components, which then decide what shows and when. Rows are made from the quest
 * service's catalogue while the screen is built, so the service must exist by then. Taps go from a
 * button to its row's component, and skipping a quest passes through the host's rewarded video
 * first. The host is held by address in several places and must outlive all of this UI.
 */
#include "scenes/Quests.h"
#include "core/ui/ScreenParts.h"

#include "core/ui/Confetti.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <deque>
#include <tuple>
#include <vector>

#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ShellHost.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"
#include "progression/quests/QuestBadge.h"
#include "progression/quests/QuestElement.h"
#include "progression/quests/QuestRows.h"
#include "progression/quests/QuestService.h"
#include "progression/quests/QuestWidget.h"
#include "progression/quests/QuestsCardFit.h"

namespace scenes {

using core::ui::Confetti;

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::services::AnalyticsController;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using progression::quests::NameOf;
using progression::quests::QuestBadge;
using progression::quests::QuestCatalogue;
using progression::quests::QuestElement;
using progression::quests::QuestKind;
using progression::quests::QuestRows;
using progression::quests::QuestsCardFit;
using progression::quests::QuestService;
using progression::quests::QuestWidget;

const Color kCompletedTint = engine::ui::Hex(0xDFF5DA);  // behind a completed quest

// The icon takes no taps, so they reach whatever lies beneath it.
void Picture(Object& o, const std::string& icon) {
  auto& image = o.Add<Image>();
  image.texture = icon;
  image.raycastTarget = false;
}

// A slider used only as a read-out, so it is not interactable. The corner radius is half the
// height, which rounds the ends fully: 28 for a bar 56 high.
engine::ui::Slider& Bar(Object& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  auto& o = Place(parent, "ProgressBar", anchor, size, position);
  Backing(o, engine::ui::Darker(pal::paper, 0.18f), size.y / 2, 4);
  auto& fill = o.CreateChild("Fill");
  auto& fillRect = fill.Add<Rect>();
  Backing(fill, pal::go, size.y / 2, 0);
  auto& slider = o.Add<engine::ui::Slider>();
  slider.interactable = false;
  slider.fill = Ref<Rect>(&fillRect);
  return slider;
}

// Builds one row and gives its component all the parts it switches. The info, cooldown and skip
// prompt panels share one place: each starts at 240, past the badge that ends at 220, and is 720
// wide, which fills the 960 of the row. They would cover each other, so the last two start hidden.
void BuildRow(Object& list, QuestRows& rows, const progression::quests::QuestDef& def,
              core::ui::ShellHost& host) {
  Object& row = list.CreateChild("Quest_" + NameOf(def.type));
  row.Add<Rect>().size = {960, 300};
  Backing(row, pal::white, 44, 6);
  auto& element = row.Add<QuestElement>();
  element.kind = def.type;
  element.captionFormat = def.caption;
  // The translation key, the row's name and its buttons' names all come from the quest kind, so
  // renaming a kind changes them together. Two entries of one kind would get the same names.
  element.captionKey = "quests.kind." + NameOf(def.type);
  element.service = QuestService::inst;
  element.row = Ref<Object>(&row);

  Object& done = row.CreateChild("CompletedBackground");
  done.Add<Rect>().Fill(6, 6, 6, 6);
  Backing(done, kCompletedTint, 38);
  done.SetActive(false);
  element.completedBG = Ref<Object>(&done);

  Object& badge = Place(row, "IconBadge", {0, 0.5f}, {190, 190}, {30, 0});
  Backing(badge, engine::ui::Darker(pal::paper, 0.04f), 95, 5);
  Picture(Place(badge, "Icon", {0.5f, 0.5f}, {140, 140}), def.icon);
  Object& tick = Place(badge, "Checkmark", {1, 0}, {80, 80}, {10, -10});
  tick.Get<Rect>()->overlay = true;  // stands on the badge's corner
  Backing(tick, pal::go, 40, 5);
  Caption(tick, "Tick", "✓", 60, {0.5f, 0.5f}, {70, 70});
  element.checkmark = Ref<Object>(&tick);

  Object& info = Place(row, "Info", {0, 0.5f}, {720, 280}, {240, 0});
  element.infoPanel = Ref<Object>(&info);
  element.caption =
      Ref<Label>(&Caption(info, "Caption", "", 50, {0, 0}, {460, 150}, {0, 16}, pal::night, true));
  element.caption->horizontal = engine::ui::Align::start;
  auto& bar = Bar(info, {0, 1}, {440, 56}, {0, -40});
  element.progressBar = Ref<engine::ui::Slider>(&bar);
  element.progressCaption = Ref<Label>(&Caption(bar.object(), "Count", "0 / 0", 40, {0.5f, 0.5f}, {400, 50}));
  Object& reward = Place(info, "Reward", {1, 0}, {220, 90}, {-20, 24});
  Backing(reward, pal::night, 45, 0);
  Picture(Place(reward, "Coin", {0, 0.5f}, {70, 70}, {10, 0}), "icons/coin.svg");
  element.rewardCaption = Ref<Label>(&Caption(reward, "Amount", "0", 52, {0, 0.5f}, {120, 76}, {88, 0}));
  // The callbacks in this row hold a Ref and test it, so a tap or a late answer after the row is
  // gone does nothing.
  auto& claim = kit::Button(info, "ClaimButton_" + NameOf(def.type), Tr("quests.claim"), kit::Style::go,
                            [e = Ref<QuestElement>(&element)] {
                              if (e) e->Claim();
                            },
                            {{230, 130}, 52, {}});
  claim.object().Get<Rect>()->At({1, 1}, {230, 130}, {-16, -20});
  claim.object().GetInChildren<Label>()->key = "quests.claim";
  element.btnActive = Ref<Object>(&claim.object());
  // Over the whole screen, so the bits fly past the card's edge.
  element.claimParticles = [c = Ref<Object>(&claim.object()), screen = Ref<Object>(list.parent())] {
    // The confetti wants a point within the layer, so the layer's corner is taken off the button's
    // centre: a button centred at (900, 700) on a layer starting at (40, 0) gives (860, 700). If
    // the button or the layer is gone, nothing is thrown.
    Object* layer = screen.Get();
    const auto* button = c ? c->Get<Rect>() : nullptr;
    const auto* area = layer ? layer->Get<Rect>() : nullptr;
    if (button && area) Confetti(*layer, button->box().Center() - area->box().min);
  };
  // Stands in the same corner as the claim button, for the time when there is nothing to claim. It
  // is a plain backing with a caption and has no tap handler.
  Object& locked = Place(info, "NotYet", {1, 1}, {230, 120}, {-16, -24});
  Backing(locked, engine::ui::Darker(pal::paper, 0.12f), 40, 0);
  Caption(locked, "Text", "GO!", 50, {0.5f, 0.5f}, {200, 100}, {}, engine::ui::Darker(pal::paper, 0.5f)).key =
      "quests.go";
  element.btnInactive = Ref<Object>(&locked);

  Object& cooling = Place(row, "Cooldown", {0, 0.5f}, {720, 280}, {240, 0});
  element.cooldownPanel = Ref<Object>(&cooling);
  Caption(cooling, "Done", "MISSION COMPLETE!", 56, {0, 0}, {460, 90}, {0, 30}, pal::go).key = "quests.done";
  element.cooldownCaption =
      Ref<Label>(&Caption(cooling, "Countdown", "", 44, {0, 1}, {460, 90}, {0, -50}, pal::night));
  // This only opens the question; the video starts from the prompt's own button, so a single stray
  // tap does not play one.
  auto& ask =
      kit::Button(cooling, "SkipQuestButton_" + NameOf(def.type), Tr("quests.skip"), kit::Style::video,
                  [e = Ref<QuestElement>(&element)] {
                    if (e) e->ShowSkipPrompt();
                  },
                  {{230, 130}, 50, "icons/video.svg"});
  ask.object().Get<Rect>()->At({1, 0.5f}, {230, 130}, {-16, 0});
  ask.object().GetInChildren<Label>()->key = "quests.skip";
  cooling.SetActive(false);

  Object& prompt = Place(row, "SkipPrompt", {0, 0.5f}, {720, 280}, {240, 0});
  Label& question = Caption(prompt, "Question", "", 44, {0, 0.5f}, {410, 200}, {0, 0}, pal::night, true);
  question.horizontal = engine::ui::Align::start;
  question.key = "quests.skipQuestion";
  auto& watch =
      kit::Button(prompt, "SkipQuestVideoButton_" + NameOf(def.type), Tr("quests.skip"), kit::Style::video,
                  [&host, e = Ref<QuestElement>(&element)] {
                    // The skip is handed over as a callback for the host to run, not done at the
                    // tap. The row may be gone by the time it runs, so the Ref is tested again
                    // inside.
                    host.BuyWithRV(
                        [e] {
                          if (e) e->Skip();
                        },
                        AnalyticsController::Placement(AnalyticsController::RVType::skipQuest), {});
                  },
                  {{270, 120}, 50, "icons/video.svg"});
  watch.object().Get<Rect>()->At({1, 0}, {270, 120}, {-16, 16});
  watch.object().GetInChildren<Label>()->key = "quests.skip";
  auto& back =
      kit::Button(prompt, "SkipQuestBackButton_" + NameOf(def.type), Tr("quests.back"), kit::Style::paper,
                  [e = Ref<QuestElement>(&element)] {
                    if (e) e->HideSkipPrompt();
                  },
                  {{230, 110}, 50, ""});
  back.object().Get<Rect>()->At({1, 1}, {230, 110}, {-16, -16});
  back.object().GetInChildren<Label>()->key = "quests.back";
  prompt.SetActive(false);
  element.resetPanel = Ref<Object>(&prompt);
  element.btnSkip = Ref<engine::ui::Button>(&watch);
  element.videoAvailable = [&host] { return host.RewardedVideoAvailable(); };
  // Faded while no video is ready, so an idle button does not look like one to tap.
  auto& fade = watch.object().Add<engine::ui::Group>();
  // Wraps the row's callback: it is told first, then the button's look follows, full when a video
  // is ready and half faded when not. The callback is copied into the subscription, as it has to
  // live on after this call, and the subscription is returned for the row to hold.
  element.subscribeVideoLoaded =
      [fade = Ref<engine::ui::Group>(&fade)](const std::function<void(bool)>& loaded) {
        return core::services::OrvanePellix::SubscribeOnRewardedVideoLoaded([loaded, fade](bool ready) {
          loaded(ready);
          if (fade) fade->alpha = ready ? 1.0f : 0.5f;
        });
      };
  // The cooldown panel also serves as the claimed mark, so switching either one switches both.
  element.claimedIcon = Ref<Object>(&cooling);
  // Rows start hidden, and the list of rows gets them in the catalogue's order.
  row.SetActive(false);
  rows.rows.emplace_back(&element);
}

// Read-outs for test tools, once per run; kept to the end of the process.
void RegisterQuestWatches() {
  // Allocated once and never freed, so no handle is destroyed while the process shuts down. A
  // filled list means the read-outs exist, and later calls return at once.
  static auto& watches = *new std::vector<engine::base::Watch::Handle>;
  if (!watches.empty()) return;
  // 1 while a skip prompt is open and its video button takes taps.
  watches.push_back(engine::base::Watch::Number("quests.skipTappable", [] {
    auto& engine = engine::scene::Engine::Get();
    // The read-out can be asked for while no scene is active; that counts as 0.
    if (!engine.HasActive()) return 0.0;
    // The button must be active in the whole hierarchy, so a closed prompt, a hidden row or a
    // hidden screen each give 0, and so does a button that takes no taps.
    for (auto* e : engine.Active().FindComponents<QuestElement>())
      if (auto* b = e->btnSkip.Get(); b && b->interactable && b->object().ActiveInHierarchy()) return 1.0;
    return 0.0;
  }));
}

}  // namespace

// Returns the screen hidden; the caller decides when it shows.
Object& BuildQuestsScreen(Object& canvas, core::ui::ShellHost& host) {
  RegisterQuestWatches();
  Object& screen = kit::Screen(canvas, "QuestsLayer");
  screen.Add<Image>().color = pal::paper;
  // The width of 1020 less 30 of padding on either side leaves 960, the width given to each row;
  // change them together. The vertical anchor comes from the fitting component, so both work from
  // one value.
  Object& card = kit::Card(screen, "QuestsCard",
                           {.size = {1020, 0},
                            .anchor = {0.5f, QuestsCardFit::kAnchorY},
                            .spacing = 30,
                            .padding = {30, 50, 30, 70}});
  screen.Add<QuestsCardFit>().card = Ref<Object>(&card);
  kit::Title(card, "MISSIONS", {130, 170}).key = "quests.title";
  kit::Text(card, "FINISH MISSIONS FOR COINS. A NEW ONE COMES AFTER EACH COOLDOWN.",
            {44, 110, 0, pal::night, 0, true})
      .key = "quests.about";
  auto& rows = screen.Add<QuestRows>();
  // Given to the row list below as the notice for when there are no missions to show.
  Object& none = card.CreateChild("NoMissions");
  none.Add<Rect>().size = {900, 200};
  Caption(none, "Text", "NEW MISSIONS SOON", 60, {0.5f, 0.5f}, {860, 160}, {}, pal::night).key =
      "quests.none";
  rows.none = Ref<Object>(&none);
  // Without a quest service no rows are made, and the rest of the screen is still built. The
  // catalogue is read only here, so an entry added to it later gets no row.
  if (auto* s = QuestService::inst.Get())
    for (const auto& def : s->catalogue().defs) BuildRow(card, rows, def, host);
  // The dialog is looked up by name at the tap, so it may be built after this screen. If it is not
  // found, the tap does nothing.
  kit::Button(card, "StatsButton", "MY STATS", kit::Style::ink,
              [c = Ref<Object>(&canvas)] {
                if (!c) return;
                if (Object* dialog = c->FindDeep("StatsLayer")) dialog->SetActive(true);
              },
              {{460, 140}, 56, "icons/league.svg"})
      .object()
      .GetInChildren<Label>()
      ->key = "quests.myStats";
  screen.SetActive(false);
  return screen;
}

void BuildQuestWidget(Object& drawLayer, core::ui::ShellHost& host) {
  // The widget goes into the centre column where there is one, and otherwise straight onto the
  // layer.
  Object* centre = drawLayer.Find("CentreColumn");
  Object& card = Place(centre ? *centre : drawLayer, "QuestWidget", {0.5f, 0}, {620, 170});
  // The face fills the card, which a column may lay out by its corner; the face zooms about its middle.
  Object& face = card.CreateChild("Face");
  auto& faceRect = face.Add<Rect>().Fill();
  Backing(face, pal::white, 44, 6);
  Object& done = face.CreateChild("CompletedBackground");
  done.Add<Rect>().Fill(6, 6, 6, 6);
  Backing(done, kCompletedTint, 38);
  done.SetActive(false);
  // The component sits on the layer, not on the card, so it is not switched off with the card,
  // which starts hidden.
  auto& widget = drawLayer.Add<QuestWidget>();
  // A plain pointer, unlike the Refs around it: nothing here notices if the host goes away first.
  widget.host = &host;
  widget.card = Ref<Object>(&card);
  // The face and not the card is given as the body, so its zoom leaves the card's place in the
  // column alone.
  widget.body = Ref<Rect>(&faceRect);
  widget.completedBG = Ref<Object>(&done);
  Object& iconSlot = Place(face, "Icon", {0, 0.5f}, {120, 120}, {22, 0});
  auto& icon = iconSlot.Add<Image>();
  icon.raycastTarget = false;
  widget.icon = Ref<Image>(&icon);
  // Set 40 right and down of the icon's middle. With half its 70 added it reaches 75, while the
  // icon ends at 60, so the tick hangs 15 over the lower right corner.
  Object& tick = Place(iconSlot, "Claimed", {0.5f, 0.5f}, {70, 70}, {40, 40});
  Backing(tick, pal::go, 35, 5);
  Caption(tick, "Tick", "✓", 52, {0.5f, 0.5f}, {60, 60});
  tick.SetActive(false);
  widget.claimedIcon = Ref<Object>(&tick);
  widget.caption =
      Ref<Label>(&Caption(face, "Caption", "", 42, {0, 0}, {440, 84}, {160, 10}, pal::night, true));
  auto& bar = Bar(face, {0, 1}, {440, 48}, {160, -20});
  widget.bar = Ref<engine::ui::Slider>(&bar);
  widget.count = Ref<Label>(&Caption(bar.object(), "Count", "", 36, {0.5f, 0.5f}, {400, 44}));
  widget.count->object().Get<Rect>()->overlay = true;  // read across the fill, wherever it ends
  card.SetActive(false);
}

void BuildQuestBadge(Object& tab) {
  Object& badge = Place(tab, "QuestTicker", {1, 0}, {84, 84}, {-6, -20});
  badge.Get<Rect>()->overlay = true;  // stands on the tab's corner
  Backing(badge, pal::enemy, 42, 6);
  auto& label = Caption(badge, "Count", "0", 48, {0.5f, 0.5f}, {70, 70});
  // The component goes on the tab, as the badge itself is switched off below and would take the
  // component with it.
  auto& c = tab.Add<QuestBadge>();
  c.badge = Ref<Object>(&badge);
  c.count = Ref<Label>(&label);
  badge.SetActive(false);
}

}  // namespace scenes
