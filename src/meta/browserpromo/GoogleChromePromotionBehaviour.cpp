/*
 * Drives the promotion from the SDK's init callback to the paid reward. OnSdkReady builds the
 * manager, which decides whether the promotion is active, and Initialize then shows the banner.
 * From there state_ moves between full-screen steps through button handlers, the claim's answer
 * and ReturnToApp, which runs when the app resumes. A granted claim is first recorded as a debt in
 * the manager's store and paid later by PayOwedReward, either shortly after the reward screen
 * closes or from Update in a later run.
 */
#include "meta/browserpromo/GoogleChromePromotionBehaviour.h"

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/services/OrvanePellix.h"
#include "core/services/OrvaneSettings.h"
#include "core/services/TimeUtils.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "meta/browserpromo/GoogleChromePromotionAnalytics.h"
#include "platform/links/DeepLinks.h"
#include "platform/links/UrlOpener.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/RandomId.h"

namespace meta::browserpromo {

namespace {
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using EventName = GoogleChromePromotionAnalytics::EventName;

// Reads the wins from the save record, so the level check needs no loaded game; without a record
// the player counts as having 0 wins.
int SavedWins() {
  auto* saves = &core::save::SaveManager::Get();
  auto record = saves ? saves->Load() : nullptr;
  return record ? record->gamesWin : 0;
}

// Binds the manager's clock, install check, link opening and id source to the platform. Each entry
// is evaluated when called, so the install check and the time are current at every use.
PromotionDevice Device() {
  return {
      .browserInstalled = [] { return core::services::GoogleChromeChecker::IsGoogleChromeInstalled(); },
      .now = [] { return static_cast<int64_t>(core::services::TimeUtils::NowAsTimeStamp()); },
      .open = [](const std::string& url) { platform::links::UrlOpener::Get().Open(url); },
      .openPrivately = [](const std::string& url) { platform::links::UrlOpener::Get().OpenPrivately(url); },
      .newGuid = [] { return platform::sdk::SecureId(); }};
}
}  // namespace

bool GoogleChromePromotionBehaviour::IsBlockingPopupActive() {
  auto* b = instance_.Get();
  if (!b) return false;
  // Relies on the enum's numbers: 2 to 5 are the four full-screen steps, while the banner (1) and
  // Closed (6) do not block. A new blocking state has to fall inside this range.
  const int s = static_cast<int>(b->state_);
  return s >= 2 && s <= 5;
}

GoogleChromePromotionBehaviour* GoogleChromePromotionBehaviour::Instance() { return instance_.Get(); }

int GoogleChromePromotionBehaviour::Variant() { return core::controller::Flags().chromopromoVariant; }

void GoogleChromePromotionBehaviour::Awake() {
  // A duplicate leaves before subscribing, so the SDK's answer reaches only the instance that was
  // kept.
  if (instance_ && instance_.Get() != this) {
    object().Destroy();
    return;
  }
  instance_ = Ref<GoogleChromePromotionBehaviour>(this);
  object().DontDestroyOnLoad();
  // The callback holds a Ref and tests it, because the SDK may finish after this component is
  // gone.
  sdkSubscription_ = OrvanePellix::SubscribeOnInitFinishedEvent(
      [self = Ref<GoogleChromePromotionBehaviour>(this)](
          const core::services::OrvanePellixInitCallbackResult& r) {
        if (self) self->OnSdkReady(r.CountryCode());
      });
}

void GoogleChromePromotionBehaviour::OnDestroy() {
  if (sdkSubscription_) OrvanePellix::UnSubscribeOnInitFinishedEvent(sdkSubscription_);
  // A duplicate being destroyed must not clear the reference to the instance that stays.
  if (instance_.Get() == this) instance_.Reset();
}

void GoogleChromePromotionBehaviour::OnSdkReady(const std::string& countryCode) {
  // With the id at zero, OnDestroy has nothing left to unsubscribe.
  sdkSubscription_ = 0;
  manager_ = std::make_unique<GoogleChromePromotionManager>(
      platform::prefs::Preferences::Get(), OrvanePellix::GetItemOrDefault<GoogleChromePromotionConfig>(),
      Device(), addresses);
  // Read before the activity check below: a claimed promotion is no longer active, yet its coins
  // may still be owed from an earlier run, and Update has to pay them.
  payWhenLoaded_ = manager_->RewardOwed();
  if (!manager_->IsActive(SavedWins(), core::controller::Flags().chromopromoMinLevel)) return;
  deepLinks_ = platform::links::DeepLinks::Get().activated.Subscribe([this](const std::string& url) {
    if (manager_) manager_->OnDeepLinkActivated(url);
  });
  manager_->IncrementDisplayCount();
  // Has to come before Initialize, which sends promo_shown with this count.
  GoogleChromePromotionAnalytics::SetProperties(manager_->displayCount());
  using core::services::GoogleChromePromotionLocalisation;
  // The player's language, as the game shows it; the remote list falls back to its English entry.
  auto texts = GoogleChromePromotionLocalisation::Get(
      GoogleChromePromotionLocalisation::LanguageName(engine::ui::Localization::Get().language()));
  Initialize(
      {.localisation = texts ? *texts : GoogleChromePromotionLocalisation{},
       .download = [this] { manager_->DownloadGoogleChrome(); },
       .claimReward = [this](std::function<void(bool)> done) { manager_->ClaimReward(std::move(done)); },
       .openBrowserSettings = [this] { manager_->OpenBrowserSettings(); },
       .onDisplayPromotionScreen = [this] { manager_->CacheDisplay(); },
       .countryCode = countryCode});
}

void GoogleChromePromotionBehaviour::Initialize(Parameters parameters) {
  parameters_ = std::make_unique<Parameters>(std::move(parameters));
  // Texts go in before the banner is enabled, so it does not appear with unfilled labels.
  if (applyTexts) applyTexts(parameters_->localisation);
  EnableBanner();
  GoogleChromePromotionAnalytics::TrackEvent(EventName::promo_shown);
}

void GoogleChromePromotionBehaviour::EnableBanner() {
  state_ = State::DisplayBanner;
  const int v = Variant();
  // An index out of range or an unset entry falls back to the first variant: with two popups,
  // variant 3 shows popup 0. An empty list leaves banner_ unset and nothing is shown.
  const bool valid =
      v >= 0 && v < static_cast<int>(popupVariants.size()) && popupVariants[static_cast<size_t>(v)];
  banner_ = valid ? popupVariants[static_cast<size_t>(v)]
                  : (!popupVariants.empty() ? popupVariants.front() : Ref<Object>());
  ShowBannerWhereAllowed();
}

void GoogleChromePromotionBehaviour::HideBanner() {
  // Clearing banner_ is what keeps it hidden; otherwise the next Update would switch it on again
  // wherever it is allowed.
  banner_.Reset();
  for (auto& b : popupVariants)
    if (b) b->SetActive(false);
}

// Runs on every Update, so it touches the object only when its active flag differs from what is
// allowed.
void GoogleChromePromotionBehaviour::ShowBannerWhereAllowed() {
  if (!banner_) return;
  const bool allowed = !bannerAllowed || bannerAllowed();
  if (banner_->activeSelf() != allowed) banner_->SetActive(allowed);
}

void GoogleChromePromotionBehaviour::TriggerDownload() {
  HideBanner();
  if (!parameters_ || !parameters_->download) return;
  GoogleChromePromotionAnalytics::TrackEvent(EventName::promo_clicked);
  if (parameters_->onDisplayPromotionScreen) parameters_->onDisplayPromotionScreen();
  // Set before the download link opens, because ReturnToApp moves on to claiming only from this
  // state once the player comes back with the browser installed.
  state_ = State::DisplayPromotionScreen;
  if (promotionScreen) promotionScreen->SetActive(true);
  engine::time::Frame().timeScale = 0;
  parameters_->download();
}

// Freezes the game and records the state even if the scene set no object for the screen. The coin
// objects are switched on each showing, on for variant 1 and off for the others.
void GoogleChromePromotionBehaviour::Show(Ref<Object>& screen, State state) {
  engine::time::Frame().timeScale = 0;
  state_ = state;
  for (auto& o : coinRewardObjects)
    if (o) o->SetActive(Variant() == 1);
  if (screen) screen->SetActive(true);
}

// Ends with time running and the state Closed, so when one screen replaces another, Hide has to
// come before Show; the other way round it would unfreeze the game and overwrite the new state.
void GoogleChromePromotionBehaviour::Hide(Ref<Object>& screen) {
  if (screen) screen->SetActive(false);
  engine::time::Frame().timeScale = 1;
  state_ = State::Closed;
}

// Also the way back from a refused claim or a removed browser, so each such return stores the
// display again and sends another promo_clicked.
void GoogleChromePromotionBehaviour::DisplayPromotionScreen() {
  Show(promotionScreen, State::DisplayPromotionScreen);
  if (parameters_ && parameters_->onDisplayPromotionScreen) parameters_->onDisplayPromotionScreen();
  GoogleChromePromotionAnalytics::TrackEvent(EventName::promo_clicked);
}
void GoogleChromePromotionBehaviour::HidePromotionScreen() { Hide(promotionScreen); }
void GoogleChromePromotionBehaviour::DisplayClaimingRewardScreen() {
  Show(claimingRewardScreen, State::DisplayClaimingRewardScreen);
}
void GoogleChromePromotionBehaviour::HideClaimingRewardScreen() { Hide(claimingRewardScreen); }
void GoogleChromePromotionBehaviour::DisplayNotDefaultBrowserScreen() {
  Show(notDefaultBrowserScreen, State::DisplayNotDefaultBrowserScreen);
}
void GoogleChromePromotionBehaviour::HideNotDefaultBrowserScreen() { Hide(notDefaultBrowserScreen); }
void GoogleChromePromotionBehaviour::DisplayRewardScreen() { Show(rewardScreen, State::DisplayRewardScreen); }

void GoogleChromePromotionBehaviour::HideRewardScreen() {
  Hide(rewardScreen);
  // A grant creates a debt only in variant 1. Paying after the screen has closed lets the coins
  // arrive in the running game instead of behind a frozen screen.
  if (manager_ && manager_->RewardOwed())
    engine::tween::Tweens::Of(object().scene())
        .DelayedCall(
            *this, kRewardDelay, [this] { PayOwedReward(); }, true);
}

void GoogleChromePromotionBehaviour::Claim() {
  // The answer comes later, through a deep link after the player's trip to the browser, hence the
  // Ref instead of a bare pointer.
  if (parameters_ && parameters_->claimReward)
    parameters_->claimReward([self = Ref<GoogleChromePromotionBehaviour>(this)](bool granted) {
      if (self) self->ClaimRewardCallback(granted);
    });
}

void GoogleChromePromotionBehaviour::OpenBrowserSettings() {
  if (parameters_ && parameters_->openBrowserSettings) parameters_->openBrowserSettings();
}

void GoogleChromePromotionBehaviour::ClaimRewardCallback(bool granted) {
  // Comes first because it sets the state to Closed and restarts time; the screen chosen below
  // then sets both again.
  HideClaimingRewardScreen();
  if (granted) {
    deepLinks_.Reset();
    // Stored before the reward screen shows, so if the app is closed while that screen is up, the
    // next run finds the debt and pays it.
    if (Variant() == 1 && manager_) manager_->SetRewardOwed(true);
    DisplayRewardScreen();
    GoogleChromePromotionAnalytics::TrackEvent(EventName::promo_rewarded);
    GoogleChromePromotionAnalytics::TrackRevenue(
        parameters_ ? parameters_->countryCode : "",
        core::services::OrvaneSettings::Get()->googleChromePromotionAdjustToken,
        manager_ ? manager_->config().countriesPricesJson : "");
    return;
  }
  // A refusal with the browser installed leads to the screen about the default browser; without it
  // the player goes back to the download step.
  if (core::services::GoogleChromeChecker::IsGoogleChromeInstalled())
    DisplayNotDefaultBrowserScreen();
  else
    DisplayPromotionScreen();
  GoogleChromePromotionAnalytics::TrackEvent(EventName::promo_not_rewarded);
}

// Pays a granted claim's coins into the loaded game and saves both together; with no game loaded the
// debt stays stored for the next one.
void GoogleChromePromotionBehaviour::PayOwedReward() {
  auto* gc = GameController::Inst();
  if (!manager_ || !manager_->RewardOwed() || !gc || !gc->dataLoaded()) return;
  // Cleared before the coins are given, so that a second call, from Update or the delayed call,
  // finds nothing owed and pays nothing.
  manager_->SetRewardOwed(false);
  gc->GiveCoins(kCoinReward, true);
  gc->Save();
}

void GoogleChromePromotionBehaviour::Update(float) {
  ShowBannerWhereAllowed();
  // payWhenLoaded_ is set only for a debt found at startup. While the reward screen is up, payment
  // is left to HideRewardScreen.
  if (!payWhenLoaded_ || state_ == State::DisplayRewardScreen) return;
  PayOwedReward();
  // Stays true while no game is loaded, so payment is tried again each frame and stops once the
  // debt is cleared.
  payWhenLoaded_ = manager_ && manager_->RewardOwed();
}

void GoogleChromePromotionBehaviour::OnPause(bool paused) {
  if (!paused) ReturnToApp();
}

// Checks the install state afresh, since the player may have added or removed the browser while
// away. At most one transition runs per resume: from the promotion screen with the browser now
// installed to claiming, or from claiming or the default-browser screen back to the promotion when
// it is gone.
void GoogleChromePromotionBehaviour::ReturnToApp() {
  const bool installed = core::services::GoogleChromeChecker::IsGoogleChromeInstalled();
  if (state_ == State::DisplayPromotionScreen && installed) {
    HidePromotionScreen();
    DisplayClaimingRewardScreen();
  } else if (state_ == State::DisplayClaimingRewardScreen && !installed) {
    HideClaimingRewardScreen();
    DisplayPromotionScreen();
  } else if (state_ == State::DisplayNotDefaultBrowserScreen && !installed) {
    HideNotDefaultBrowserScreen();
    DisplayPromotionScreen();
  }
}

}  // namespace meta::browserpromo
