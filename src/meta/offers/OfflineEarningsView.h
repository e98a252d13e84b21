/*
 * Connects the offline payment to its panel, the save data and the rewarded video. OnDataLoaded
 * creates the earnings once the save is loaded, and the SDK's init event then leads to Present,
 * which opens the visit and fills the texts. Both buttons end in Pay, the tripled one by way of
 * the video's callback. The watching flag keeps the two payments from overlapping.
 */
#pragma once
#include <optional>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ScreenParts.h"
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

namespace meta::offers {

namespace kit = engine::ui::kit;
using namespace core::ui::parts;
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;

// Hours of the local zone ahead of UTC, in seconds.
double UtcOffsetSeconds();

// Built during static initialisation, one copy for each source file that includes this header, so
// Placement must not depend on another file's globals being ready.
const std::string kPlacement =
    core::services::AnalyticsController::Placement(core::services::AnalyticsController::RVType::triplecoin);

class OfflineEarningsView : public engine::scene::Comp<OfflineEarningsView> {
 public:
  Ref<engine::ui::Label> coinsText, welcomebackText;
  Ref<Object> view;
  Ref<GameController> gc;
  Ref<core::ui::UIManager> ui;
  meta::offers::OfflineEarningsTuning tuning;  // hourlyCoinsPerLevel 10, maxHoursOffline 8
  // Empty until the save data is loaded; once filled, it also marks the subscription as made.
  std::optional<OfflineEarnings> earnings;
  bool watching = false;
  engine::base::Watch::Handle shownWatch, rewardWatch;

  void Start() override {
    if (gc && gc->loadedData()) OnDataLoaded();
  }

  // Every scene load. The cohort comes with the SDK's configuration, so the panel waits for it.
  void OnDataLoaded() {
    // Start and a later load notice may both get here. Without the check on earnings, the second
    // call would replace the visit and subscribe again.
    if (earnings || !gc || !gc->loadedData()) return;
    earnings.emplace(platform::prefs::Preferences::Get(), UtcOffsetSeconds(), tuning);
    // The event can come after this view is gone, so the callback holds a reference and tests it
    // before use.
    OrvanePellix::SubscribeOnInitFinishedEvent([self = Ref<OfflineEarningsView>(this)](const auto&) {
      if (self) self->Present();
    });
  }

  // Needs earnings to be filled, which OnDataLoaded does before it subscribes.
  void Present() {
    if (!gc || !gc->loadedData()) return;
    const bool inCohort = OfflineEarnings::InCohort(OrvanePellix::GetPlayerCohortName());
    const auto visit = earnings->Open(gc->data().lvlOffline, inCohort, engine::time::Clock::Now());
    SetShown(visit.panel);
    if (!visit.welcome) return;
    if (visit.panel) coinsText->text = std::to_string(visit.rewardCoins);
    const int h = visit.welcomeHours;
    // Two to four opponents for each hour told, rounded down: 8 hours give between 16 and 32, and
    // 0 hours give 0.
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
    // Cleared before Pay, which refuses to pay while a video is running.
    watching = false;
    if (rvWatched) Pay(true);
  }

  bool shown() const { return earnings && earnings->visit().panel; }

 private:
  // The coins are saved with the claim: leaving the game before the next save would lose them.
  void Pay(bool tripled) {
    if (!earnings || !gc || watching) return;
    const int coins = earnings->Claim(tripled, engine::time::Clock::Now());
    // Claim returns 0 once the offer is taken, so a second tap gives no coins and plays no
    // effects.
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

}  // namespace meta::offers
