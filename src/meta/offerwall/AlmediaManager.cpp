/*
 * Drives the offer from the entry button to the reward, taking the rules from AlmediaOffer and
 * keeping only the scene's own state here. Loaded data, a win or a loss re-evaluates the button;
 * loaded data also tries the automatic window. Opening the link stores the time and sets
 * awaitingLinkResult_. The player's return then ends in one of two ways: an accepted deep link
 * shows the reward window, or mere focus leads to the not-linked notice. ClaimReward marks the
 * save record, pays the coins and the hat, and saves.
 */
#include "meta/offerwall/AlmediaManager.h"

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsHelpers.h"
#include "core/services/OrvanePellix.h"
#include "engine/base/Log.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Label.h"
#include "meta/browserpromo/GoogleChromePromotionBehaviour.h"
#include "meta/offerwall/AlmediaLink.h"
#include "meta/shop/ShopService.h"
#include "platform/android/Bridge.h"
#include "platform/links/DeepLinks.h"
#include "platform/links/UrlOpener.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/RandomId.h"

namespace meta::offerwall {

namespace {
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using platform::android::Bridge;
using platform::android::JavaValue;

const std::vector<OrvanePellix::AnalyticsProvider> kProviders{
    OrvanePellix::AnalyticsProvider::OrvaneAnalytics};

double Now() { return engine::time::Clock::UtcNow().ToUnixSeconds(); }

// Null until a controller exists and holds loaded data. Facts() then reports zero games and an
// unclaimed reward.
core::save::SaveGame* Record() {
  auto* gc = GameController::Inst();
  return gc && gc->loadedData() ? gc->loadedData().get() : nullptr;
}
}  // namespace

// Built anew on each call from the current flags. The temporary can be dropped because its lasting
// state is in the preference store.
AlmediaOffer AlmediaManager::Offer() const {
  const auto& f = core::controller::Flags();
  return AlmediaOffer(platform::prefs::Preferences::Get(),
                      {f.AlmediaEnabled, f.AlmediaButtonShowMinLevel, f.AlmediaWindowShowMinLevel,
                       f.AlmediaWindowShowEveryXGames},
                      def);
}

void AlmediaManager::SetAll(const std::vector<Ref<Object>>& objects, bool active) {
  for (const auto& o : objects)
    if (o) o->SetActive(active);
}

void AlmediaManager::OnEnable() {
  deepLinks_ = platform::links::DeepLinks::Get().activated.Subscribe(
      [this](const std::string& url) { OnDeepLinkActivated(url); });
  TrySubscribe();
  SetAll(buttonObjects, false);
  // On a first enable autoPopupVisible_ is false, so this hides the window without counting a
  // dismissal.
  CloseWindow();
  auto* gc = GameController::Inst();
  if (!gc && waitRoutine_ == 0) waitRoutine_ = StartRoutine(WaitForGameController());
  const std::string& launch = platform::links::DeepLinks::Get().LaunchUrl();
  // The flag is static, so a second manager in the same process does not handle the launch link
  // again. The link is parked because the claimed mark can only be read once the save record is
  // loaded.
  if (!coldStartProcessed_ && !launch.empty()) {
    coldStartProcessed_ = true;
    pendingDeepLink_ = launch;
  }
  // The data may have been loaded before the subscription was made, in which case the event for it
  // has already passed.
  if (gc && gc->dataLoaded()) OnDataLoaded();
}

void AlmediaManager::OnDisable() {
  deepLinks_.Reset();
  controller_.clear();
  // Lets the next OnEnable subscribe again.
  subscribed_ = false;
  if (waitRoutine_) StopRoutine(waitRoutine_);
  waitRoutine_ = 0;
}

void AlmediaManager::ResetProcessState() {
  coldStartProcessed_ = false;
  pendingDeepLink_.reset();
}

void AlmediaManager::TrySubscribe() {
  auto* gc = GameController::Inst();
  // Both OnEnable and the wait routine come here; without the flag each event could run its
  // handler twice.
  if (subscribed_ || !gc) return;
  subscribed_ = true;
  controller_.push_back(gc->OnDataLoaded.Subscribe([this] { OnDataLoaded(); }));
  controller_.push_back(gc->OnWin.Subscribe([this] { UpdateButtonVisibility(); }));
  controller_.push_back(gc->OnLose.Subscribe([this] { UpdateButtonVisibility(); }));
}

engine::scene::Routine AlmediaManager::WaitForGameController() {
  while (!GameController::Inst()) co_await engine::scene::NextFrame{};
  // The routine is past its wait, so OnDisable has nothing left to stop.
  waitRoutine_ = 0;
  TrySubscribe();
  if (GameController::Inst()->dataLoaded()) OnDataLoaded();
}

void AlmediaManager::OnDataLoaded() {
  if (pendingDeepLink_) {
    // Emptied before the link is handled, so a later data load does not replay it.
    const std::string url = *std::exchange(pendingDeepLink_, std::nullopt);
    OnDeepLinkActivated(url);
  }
  UpdateButtonVisibility();
  TryShowWindow();
}

// Consent is required only under enforcement: without consent but with enforcement off, this is
// still true.
bool AlmediaManager::HasAdsConsentForThirdPartySharing() {
  return OrvanePellix::AdsConsentGiven() || !OrvanePellix::IsAnalyticsEnforcementEnabled();
}

bool AlmediaManager::IsRewardClaimed() const {
  const auto* record = Record();
  return record && AlmediaOffer::IsClaimed(*record);
}

AlmediaFacts AlmediaManager::Facts() const {
  const auto* record = Record();
  return {.consent = HasAdsConsentForThirdPartySharing(),
          .gamesPlayed = record ? record->gamesPlayed : 0,
          .gamesWin = record ? record->gamesWin : 0,
          .claimed = IsRewardClaimed(),
          .awaiting = awaitingLinkResult_};
}

void AlmediaManager::UpdateButtonVisibility() {
  // Without a record the buttons stay as they are.
  if (!Record()) return;
  SetAll(buttonObjects, Offer().ShouldShowButton(Facts()));
}

void AlmediaManager::TryShowWindow() {
  const AlmediaOffer offer = Offer();
  if (!offer.flags().enabled) {
    SetAll(windowObjects, false);
    // No games count equals -1, so switching the feature back on can show the window at the same
    // count as before.
    lastWindowShownAtGame_ = -1;
    return;
  }
  // The games count is not noted here, so a later call at the same count can still show the
  // window.
  if (browserpromo::GoogleChromePromotionBehaviour::IsBlockingPopupActive()) {
    SetAll(windowObjects, false);
    return;
  }
  const auto* record = Record();
  // One automatic showing per games count: a second data load after game 6 returns here and does
  // not reopen a window closed meanwhile.
  if (!record || windowObjects.empty() || lastWindowShownAtGame_ == record->gamesPlayed) return;
  if (!offer.ShouldShowWindow(Facts())) {
    SetAll(windowObjects, false);
    return;
  }
  lastWindowShownAtGame_ = record->gamesPlayed;
  autoPopupVisible_ = true;
  SetAll(windowObjects, true);
  TrackEvent("almedia_popup_shown");
}

void AlmediaManager::TrackEvent(const char* name) {
  OrvanePellix::TrackCustomEventWithContext(name, {}, "custom", kProviders);
}

void AlmediaManager::CloseWindow() {
  // Only a window put up by TryShowWindow counts against the limit. With the default of 3, the
  // third dismissal ends the automatic window, while OpenWindow still works.
  if (autoPopupVisible_ && !IsRewardClaimed()) Offer().CountDismissal();
  autoPopupVisible_ = false;
  SetAll(windowObjects, false);
}

void AlmediaManager::OpenWindow() {
  SetAll(windowObjects, true);
  if (debugLinkLabel)
    GenerateAlmediaLink([label = debugLinkLabel](const std::string& link) {
      // The label is held by Ref and tested, as it may be gone by the time the link arrives.
      if (label) label->text = link;
    });
}

void AlmediaManager::GenerateAlmediaLink(const std::function<void(const std::string&)>& callback) const {
  AlmediaLinkIds ids{.campaign = kCampaign,
                     .sub1 = offerId,
                     .accountId = core::services::AnalyticsUserIdHelper::GetUserId(),
                     .placement = kPlacement};
  const std::string page = linkPage;
  // Everything is captured by value, so the callback does not depend on this manager still
  // existing when the id arrives; mutable lets it fill in the ids.
  OrvanePellix::GetAdjustId([ids, page, callback](const std::string& adid) mutable {
    ids.adjustId = adid;
    ids.asid = platform::sdk::DeviceId();
    // The desktop has no advertising id to ask for: the link goes without one, as it does without
    // consent under enforcement.
    callback(BuildAlmediaUrl(page, ids));
  });
}

void AlmediaManager::OpenGeneratedLink() {
  autoPopupVisible_ = false;  // leaving for the link is no dismissal
  GenerateAlmediaLink([self = Ref<AlmediaManager>(this)](const std::string& link) {
    // With an empty link nothing is recorded and the window stays open.
    if (!self || link.empty()) return;
    SetAll(self->windowObjects, false);
    self->awaitingLinkResult_ = true;
    // Stored before the browser opens, since AcceptsReturn refuses a return without this time. It
    // is kept in preferences, so the return also counts if the process was restarted meanwhile.
    self->Offer().RememberLinkOpened(Now());
    TrackEvent("almedia_link_clicked");
    OpenLinkNative(link);
    // Hides the button, as the link is now awaited.
    self->UpdateButtonVisibility();
  });
}

void AlmediaManager::OpenLinkNative(const std::string& url) {
  // An exception from any of the bridge steps, not just the last one, ends in the plain opener.
  try {
    auto& bridge = Bridge::Get();
    const JavaValue activity = bridge.GetStatic("app.inkcart.GameActivity", "currentActivity");
    const JavaValue uri = bridge.CallStatic("android.net.Uri", "parse", {url});
    const JavaValue intent =
        bridge.New("android.content.Intent", {std::string("android.intent.action.VIEW"), uri});
    Bridge::Call(intent, "addCategory", {std::string("android.intent.category.BROWSABLE")});
    Bridge::Call(intent, "setFlags", {int64_t{0x10000001}});  // new task, grant read permission on the URI
    Bridge::Call(activity, "startActivity", {intent});
  } catch (const std::exception& e) {
    engine::base::Log::Warning("AlmediaManager: Native intent failed, falling back to OpenURL: {}", e.what());
    platform::links::UrlOpener::Get().Open(url);
  }
}

void AlmediaManager::OnPause(bool paused) {
  if (!paused) ComeBack();
}

void AlmediaManager::OnFocus(bool focused) {
  if (focused) ComeBack();
}

// Resuming can report both unpause and focus. The first call clears the flag and the second
// returns at once, so one departure starts at most one fail check.
void AlmediaManager::ComeBack() {
  if (!awaitingLinkResult_) return;
  awaitingLinkResult_ = false;
  UpdateButtonVisibility();
  if (!IsRewardClaimed()) StartRoutine(DelayedFailCheck());
}

engine::scene::Routine AlmediaManager::DelayedFailCheck() {
  // Gives the deep link half a second to arrive after focus; a reward window opened by then
  // suppresses the notice.
  co_await engine::scene::RealSeconds{kNotLinkedDelay};
  const bool rewardShown = rewardWindow && rewardWindow->activeSelf();
  if (!rewardShown && !IsRewardClaimed() && notLinkedWindow) notLinkedWindow->SetActive(true);
}

void AlmediaManager::OnDeepLinkActivated(const std::string& url) {
  // The query is left out of the log.
  engine::base::Log::Warning("OnDeepLinkActivated: {}", platform::links::WithoutQuery(url));
  AlmediaOffer offer = Offer();
  if (!offer.AcceptsReturn(url, IsRewardClaimed(), Now())) return;
  // Cleared so that a focus event after the link does not start the fail check.
  awaitingLinkResult_ = false;
  if (notLinkedWindow) notLinkedWindow->SetActive(false);
  if (rewardWindow) rewardWindow->SetActive(true);
  SetAll(windowObjects, false);
  SetAll(buttonObjects, false);
  // The link may be accepted again until the reward is claimed, but the revenue is reported once.
  if (offer.TakeRevenueReport())
    OrvanePellix::TrackCustomEventWithContext(
        "other_revenue", {{"network_name", "Almedia"}, {"revenue", static_cast<double>(kRevenue)}},
        "impression", kProviders);
}

void AlmediaManager::ClaimReward() {
  if (rewardWindow) rewardWindow->SetActive(false);
  SetAll(windowObjects, false);
  SetAll(buttonObjects, false);
  auto* gc = GameController::Inst();
  // Tested after the windows are hidden, so a repeated press still closes them but pays nothing.
  if (IsRewardClaimed() || !gc || !gc->loadedData()) return;
  AlmediaOffer::MarkClaimed(gc->data());
  Offer().ForgetLinkOpened();
  gc->GiveCoins(def.rewardCoins, true);
  auto* shop = shop::ShopService::inst.Get();
  const shop::ShopItem* hat = shop && shop->manager
                                  ? shop->manager->FindItemByIndex(shop::SkinType::hat, def.rewardHatIndex)
                                  : nullptr;
  // A non-null hat implies that the shop and its manager exist, so neither is tested again below.
  if (hat) {
    shop->manager->Unlock(shop::SkinType::hat, def.rewardHatIndex);
    shop->manager->SetSkin(shop::SkinType::hat, def.rewardHatIndex);
  }
  // One save takes in the claimed mark, the coins and the worn hat. The shop's listeners are told
  // afterwards.
  gc->Save();
  if (hat) {
    shop->OnItemsUpdated.Raise();
    // Asks the new-item card for a roulette of 7 random looks before the hat lands.
    shop->OnNewItem.Raise(*hat, 7);
  }
}

void AlmediaManager::ClosePopup() {
  if (rewardWindow) rewardWindow->SetActive(false);
  if (notLinkedWindow) notLinkedWindow->SetActive(false);
}

}  // namespace meta::offerwall
