/*
 * Connects the seasonal event to the running game and starts it once the SDK is ready.
 * AutoBootstrap creates a persistent installer, whose Start subscribes to the SDK, scene loads and
 * purchases. OnSdkReady then waits a limited time for server time, after which Boot hands the
 * game's services to the event manager. Match results reach the event through the current game
 * controller, which is looked up again every frame because scenes replace it.
 */
#include "seasonal/adapters/SeasonalEventsInstaller.h"

#include "core/controller/GameController.h"
#include "core/services/CustomDebugger.h"
#include "core/services/OrvanePellix.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "platform/sdk/Sdk.h"
#include "seasonal/adapters/SeasonalEventsCustomDebugger.h"
#include "seasonal/adapters/SeasonalGameAdapters.h"
#include "seasonal/adapters/SeasonalTimeProvider.h"
#include "seasonal/core/SeasonalAppIcon.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/ui/SeasonalEventsFlow.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::adapters {

using ::core::controller::GameController;
using ::core::services::OrvanePellix;
using engine::base::Log;

SeasonalEventsInstaller::SeasonalEventsInstaller()
    : remoteConfig_(std::make_shared<RemoteConfigProvider>()),
      currency_(std::make_shared<CurrencyService>()) {}

SeasonalEventsInstaller::~SeasonalEventsInstaller() = default;

// Can be called repeatedly: the debug screen is listed once per process, and an installer is
// created only if neither the persistent objects nor the active scene has one.
void SeasonalEventsInstaller::AutoBootstrap() {
  static bool listed = false;
  if (!std::exchange(listed, true))
    ::core::services::CustomDebugger::Add(std::make_unique<SeasonalEventsCustomDebugger>());
  auto& engine = engine::scene::Engine::Get();
  if (engine.Persistent().FindComponent<SeasonalEventsInstaller>(true) ||
      (engine.HasActive() && engine.Active().FindComponent<SeasonalEventsInstaller>(true)))
    return;
  engine.Persistent().Create("SeasonalEventsInstaller").Add<SeasonalEventsInstaller>();
}

std::string SeasonalEventsInstaller::GameLanguage() { return engine::ui::Localization::Get().language(); }

void SeasonalEventsInstaller::Start() {
  // The first installer to start wins. A later one leaves before it subscribes to anything, so
  // results and purchases are not reported twice.
  if (s_active && s_active.Get() != this) {
    Log::Warning("[SeasonalEvents] Duplicate installer destroyed on {}", object().name);
    Destroy();
    return;
  }
  s_active = this;
  ui::SeasonalLocale::Override = &GameLanguage;
  // The SDK's notice may come after this component is gone, so the callback holds a checked
  // reference instead of a bare this.
  engine::scene::Ref<SeasonalEventsInstaller> self(this);
  sdkSubscription_ = OrvanePellix::SubscribeOnInitFinishedEvent([self](const auto&) {
    if (self) self->OnSdkReady();
  });
  bindings_.Add(
      engine::scene::Engine::Get().sceneLoaded.Subscribe([this](engine::scene::Scene&) { HookGame(); }));
  // Any store purchase of the game, the bank's packs as well as the event's offer, pauses the offers.
  bindings_.Add(platform::sdk::Sdk::Get().store.purchased.Subscribe(
      [](const platform::sdk::Product&) { core::SeasonalEventManager::NotifyIapPurchased(); }));
  // The scene already open at this moment gives no further load notice, so its controller is
  // hooked directly.
  HookGame();
  RegisterWatches();
}

// Read-outs for test tools: the event's state as a player would see it.
void SeasonalEventsInstaller::RegisterWatches() {
  using engine::base::Watch;
  // Reads -1 while there is no service or no save, which tells "not available" apart from a true
  // 0.
  auto number = [this](const char* name, const std::function<double(core::SeasonalEventService&)>& get) {
    watches_.push_back(Watch::Number(name, [get] {
      auto* s = core::SeasonalEventManager::Service();
      return s && s->Save() ? get(*s) : -1.0;
    }));
  };
  watches_.push_back(Watch::Text("seasonal.phase", [] {
    auto* s = core::SeasonalEventManager::Service();
    return s ? std::string(core::PhaseName(s->Phase())) : std::string("not running");
  }));
  watches_.push_back(Watch::Text("seasonal.entry", [] {
    auto* s = core::SeasonalEventManager::Service();
    // The service's state is used as an index here, so these words must stay in the order of its
    // enum and cover each of its values.
    static constexpr const char* kStates[] = {"Hidden", "ComingSoon", "Live"};
    return s ? std::string(kStates[static_cast<int>(s->GetEntryButtonState())]) : std::string("Hidden");
  }));
  watches_.push_back(Watch::Text("seasonal.popup", [this] {
    const std::string open = presenter_ ? presenter_->OpenPopupName() : "";
    return open.empty() ? std::string("none") : open;
  }));
  number("seasonal.daysCompleted", [](auto& s) { return s.DaysCompleted(); });
  number("seasonal.eventDay", [](auto& s) { return s.CurrentEventDay(); });
  // Shown as a number: 1 once server time is known, otherwise 0.
  watches_.push_back(
      Watch::Number("seasonal.serverTime", [this] { return time_ && time_->HasServerTime(); }));
  watches_.push_back(
      Watch::Text("seasonal.launcherIcon", [] { return core::SeasonalAppIcon::CurrentIconName(); }));
  number("seasonal.tokensToday", [](auto& s) { return s.Save()->tokensToday; });
  number("seasonal.streakLost", [](auto& s) { return s.IsStreakLost() ? 1 : 0; });
  number("seasonal.recoveriesUsed", [](auto& s) { return s.Save()->recoveriesUsed; });
  number("seasonal.grandPrizeClaimed", [](auto& s) { return s.Save()->grandPrizeClaimed ? 1 : 0; });
  number("seasonal.offerPurchased", [](auto& s) { return s.Save()->offerPurchased ? 1 : 0; });
  watches_.push_back(Watch::Text("seasonal.lastPurchase", [] {
    auto* s = core::SeasonalEventManager::Service();
    return s && s->Save() && !s->Save()->lastIapPurchaseUtc.empty() ? s->Save()->lastIapPurchaseUtc
                                                                    : std::string("none");
  }));
  number("seasonal.offerActive", [](auto& s) { return s.ActiveOffer() ? 1 : 0; });
  watches_.push_back(
      Watch::Number("seasonal.heldGrants", [this] { return static_cast<double>(currency_->HeldCount()); }));
}

void SeasonalEventsInstaller::OnSdkReady() {
  // An existing time provider means that an earlier notice already began the start-up, so a
  // repeated one does not launch a second routine.
  if (s_active.Get() != this || core::SeasonalEventManager::Service() || time_) return;
  time_ = std::make_shared<SeasonalTimeProvider>(*this, SeasonalTimeSettings::FromAssets());
  // Server time can arrive or change after the event has started, and the refresh then works out
  // the state again.
  bindings_.Add(time_->Synced.Subscribe([] {
    if (auto* s = core::SeasonalEventManager::Service()) s->Refresh();
  }));
  StartRoutine(BootstrapWhenTimeKnown());
}

// Waits frame by frame without blocking the game, then boots with whatever time is known. With no
// source configured the deadline is the present moment, so the loop ends at once and no warning is
// logged.
engine::scene::Routine SeasonalEventsInstaller::BootstrapWhenTimeKnown() {
  // Without any time source there is nothing to wait for.
  const double deadline =
      engine::time::Clock::Monotonic() + (time_->settings().Any() ? ServerTimeWaitSeconds : 0);
  while (!time_->HasServerTime() && engine::time::Clock::Monotonic() < deadline)
    co_await engine::scene::NextFrame{};
  if (!time_->HasServerTime() && time_->settings().Any())
    Log::Warning("[SeasonalEvents] No server time after {:.0f} s: starting the event on the device clock",
                 ServerTimeWaitSeconds);
  // Frames may have passed since OnSdkReady made these tests, and meanwhile another installer may
  // have taken over or the event may have been started.
  if (s_active.Get() != this || core::SeasonalEventManager::Service()) co_return;
  Boot();
}

// Builds the services and starts the event. The manager is bootstrapped before the flow is added,
// so the flow is initialised with the service set-up already done.
void SeasonalEventsInstaller::Boot() {
  auto presenter = std::make_shared<PopupPresenter>();
  presenter_ = presenter;
  core::SeasonalEventServices bundle;
  bundle.RemoteConfig = remoteConfig_;
  bundle.Save = std::make_shared<SeasonalSaveService>();
  bundle.Time = time_;
  bundle.Analytics =
      std::make_shared<AnalyticsService>(&GeoVariant::Resolve, [weak = std::weak_ptr(presenter)] {
        auto p = weak.lock();
        return p ? p->CurrentPopupIndex() : 0;
      });
  // One object serves as currency, as icon source and as the store's way to pay out. Grants held
  // by any of these uses therefore sit in the same place, which Update flushes.
  bundle.Currency = currency_;
  bundle.CurrencyIcons = currency_;
  bundle.RewardedAds = std::make_shared<RewardedAdService>();
  bundle.Popups = presenter;
  bundle.Iap = std::make_shared<StoreService>(currency_);
  core::SeasonalEventManager::Bootstrap(std::move(bundle));
  object().Add<ui::SeasonalEventsFlow>().Initialise(presenter);
}

void SeasonalEventsInstaller::Update(float) {
  // Tried every frame, so held grants need no event of their own to be paid out.
  currency_->FlushHeld();
  HookGame();  // a controller made after the scene-loaded notice is picked up at its first frame
}

void SeasonalEventsInstaller::OnPause(bool paused) {
  if (time_) time_->OnPauseChanged(paused);
}

// Follows the current controller. The usual call finds the same one and returns at once, which
// makes it cheap enough for Update. On a change the old subscriptions go first, so no two
// controllers report at the same time.
void SeasonalEventsInstaller::HookGame() {
  GameController* gc = GameController::Inst();
  if (gc == hookedGame_.Get()) return;
  UnhookGame();
  if (!gc) return;
  hookedGame_ = gc;
  // A new controller means a new match, which may report its own result.
  resultReported_ = false;
  gameBindings_.Add(gc->OnWin.Subscribe([this] { ReportResult(true); }));
  gameBindings_.Add(gc->OnLose.Subscribe([this] { ReportResult(false); }));
}

void SeasonalEventsInstaller::UnhookGame() {
  gameBindings_.Clear();  // a controller destroyed by a scene load has nothing left to remove
  hookedGame_ = nullptr;
}

void SeasonalEventsInstaller::ReportResult(bool won) {
  // Only the first result of a controller counts: a loss after a win is ignored. The mark is set
  // even when no event is running, so an event that starts later does not receive that match.
  if (std::exchange(resultReported_, true)) return;
  if (auto* s = core::SeasonalEventManager::Service()) s->OnMatchFinished(won);
}

void SeasonalEventsInstaller::OnDestroy() {
  // A destroyed duplicate passes through here too and must not clear the installer that is really
  // active.
  if (s_active.Get() == this) s_active = nullptr;
  // A duplicate left Start before subscribing, so it has nothing to take back here.
  if (sdkSubscription_) OrvanePellix::UnSubscribeOnInitFinishedEvent(sdkSubscription_);
  bindings_.Clear();
  UnhookGame();
}

}  // namespace seasonal::adapters
