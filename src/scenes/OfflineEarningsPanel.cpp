#include "scenes/OfflineEarningsPanel.h"
#include "scenes/ScreenParts.h"

#include <optional>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/OfflineEarnings.h"
#include "platform/prefs/Preferences.h"

namespace scenes {

namespace {

namespace kit = engine::ui::kit;
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::time::Clock;
using meta::offers::OfflineEarnings;

const std::string kPlacement =
    core::services::AnalyticsController::Placement(core::services::AnalyticsController::RVType::triplecoin);

double UtcOffsetSeconds() { return Clock::Now().SecondsSince(Clock::UtcNow()); }

class OfflineEarningsView : public engine::scene::Comp<OfflineEarningsView> {
 public:
  Ref<engine::ui::Label> coinsText, welcomebackText;
  Ref<Object> view;
  Ref<GameController> gc;
  Ref<core::ui::UIManager> ui;
  meta::offers::OfflineEarningsTuning tuning;  // hourlyCoinsPerLevel 10, maxHoursOffline 8
  std::optional<OfflineEarnings> earnings;
  bool watching = false;
  engine::base::Watch::Handle shownWatch, rewardWatch;

  void Start() override {
    if (gc && gc->loadedData()) OnDataLoaded();
  }

  // Every scene load. The cohort comes with the SDK's configuration, so the panel waits for it.
  void OnDataLoaded() {
    if (earnings || !gc || !gc->loadedData()) return;
    earnings.emplace(platform::prefs::Preferences::Get(), UtcOffsetSeconds(), tuning);
    OrvanePellix::SubscribeOnInitFinishedEvent([self = Ref<OfflineEarningsView>(this)](const auto&) {
      if (self) self->Present();
    });
  }

  void Present() {
    if (!gc || !gc->loadedData()) return;
    const bool inCohort = OfflineEarnings::InCohort(OrvanePellix::GetPlayerCohortName());
    const auto visit = earnings->Open(gc->data().lvlOffline, inCohort, Clock::Now());
    SetShown(visit.panel);
    if (!visit.welcome) return;
    if (visit.panel) coinsText->text = std::to_string(visit.rewardCoins);
    const int h = visit.welcomeHours;
    const int opponents = static_cast<int>(engine::base::Random::Cosmetic().Range(2.0f, 4.0f) * h);
    welcomebackText->text =
        Tr("offline.welcomeBack", {{"opponents", std::to_string(opponents)}, {"wins", std::to_string(h)}});
  }

  void ClaimBtn() { Pay(false); }

  void TripleCoinRV() {
    if (watching || !shown()) return;
    watching = true;
    OrvanePellix::ShowRewardedVideo(
        [self = Ref<OfflineEarningsView>(this)](bool watched) {
          if (self) self->TripleCoinCallback(watched);
        },
        kPlacement);
  }

  // A video not watched to the end leaves the panel open for the plain claim.
  void TripleCoinCallback(bool rvWatched) {
    watching = false;
    if (rvWatched) Pay(true);
  }

  bool shown() const { return earnings && earnings->visit().panel; }

 private:
  // The coins are saved with the claim: leaving the game before the next save would lose them.
  void Pay(bool tripled) {
    if (!earnings || !gc || watching) return;
    const int coins = earnings->Claim(tripled, Clock::Now());
    if (coins <= 0) return;
    gc->GiveCoins(coins);
    gc->Save();
    if (ui) ui->Splash(0, coins);
    core::controller::PlaySound("coinDrop");
    SetShown(false);
  }
  void SetShown(bool on) {
    if (view && view->activeSelf() != on) view->SetActive(on);
  }
};

}  // namespace

void BindOfflineEarnings(engine::scene::Scene& scene, GameController& gc, core::ui::UIManager& ui) {
  Object& canvas = scene.Create("OfflineEarningsCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 80;  // over the menus, under the offline gate
  auto& v = canvas.Add<OfflineEarningsView>();
  v.gc = Ref<GameController>(&gc);
  v.ui = Ref<core::ui::UIManager>(&ui);
  Object& layer = kit::Screen(canvas, "OfflineEarningsLayer");
  Dim(layer);
  Object& card = kit::Card(layer, {.name = "OfflineEarningsCard", .spacing = 34});
  kit::Title(card, {.key = "offline.welcomeTitle"});
  v.welcomebackText = Ref<engine::ui::Label>(&kit::Text(card, {.size = 54, .height = 200}));
  Object& row = Place(card, {.name = "Payment", .size = {800, 130}});
  v.coinsText = Ref<engine::ui::Label>(&kit::Amount(row, {.name = "OfflineEarningsCoins",
                                                          .icon = "icons/coin.svg",
                                                          .value = "0",
                                                          .size = {380, 120},
                                                          .fontSize = 72}));
  const Ref<OfflineEarningsView> ref(&v);
  kit::Button(card, {.name = "OfflineTripleButton",
                     .text = "x3",
                     .style = kit::Style::video,
                     .onClick =
                         [ref] {
                           if (ref) ref->TripleCoinRV();
                         },
                     .size = {620, 170},
                     .icon = "icons/video.svg"});
  kit::Button(
      card, {.name = "OfflineClaimButton", .key = "quests.claim", .style = kit::Style::go, .onClick = [ref] {
               if (ref) ref->ClaimBtn();
             }});
  v.view = Ref<Object>(&layer);
  layer.SetActive(false);
  v.Listen(gc.OnDataLoaded, [ref] {
    if (ref) ref->OnDataLoaded();
  });
  v.shownWatch =
      engine::base::Watch::Number("offlineEarnings.shown", [ref] { return ref && ref->shown() ? 1.0 : 0.0; });
  v.rewardWatch = engine::base::Watch::Number("offlineEarnings.reward", [ref]() -> double {
    return ref && ref->earnings ? ref->earnings->visit().rewardCoins : 0;
  });
}

}  // namespace scenes
