#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Watch.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "seasonal/ui/Bindings.h"

namespace core::controller {
class GameController;
}

namespace seasonal::adapters {

class CurrencyService;
class PopupPresenter;
class RemoteConfigProvider;
class SeasonalTimeProvider;

// The game's one entry into the seasonal package: waits for the SDK, gives the server time a short
// chance, builds the adapter bundle, boots the package and its pop-up flow, and passes on the first
// result of every round. Lives on a persistent object for the run.
class SeasonalEventsInstaller : public engine::scene::Comp<SeasonalEventsInstaller> {
 public:
  static constexpr float ServerTimeWaitSeconds = 5;

  SeasonalEventsInstaller();
  SeasonalEventsInstaller(const SeasonalEventsInstaller&) = delete;
  ~SeasonalEventsInstaller() override;

  // Creates the persistent installer once, unless one exists; also lists the seasonal debug screen.
  static void AutoBootstrap();
  static SeasonalEventsInstaller* Active() { return s_active.Get(); }
  static std::string GameLanguage();

  void Start() override;
  void Update(float dt) override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  SeasonalTimeProvider* Time() const { return time_.get(); }
  CurrencyService* Currency() const { return currency_.get(); }

 private:
  void OnSdkReady();
  engine::scene::Routine BootstrapWhenTimeKnown();
  void Boot();
  void HookGame();
  void UnhookGame();
  void ReportResult(bool won);

  static inline engine::scene::Ref<SeasonalEventsInstaller> s_active;
  std::shared_ptr<RemoteConfigProvider> remoteConfig_;
  std::shared_ptr<SeasonalTimeProvider> time_;
  std::shared_ptr<CurrencyService> currency_;
  engine::scene::Ref<::core::controller::GameController> hookedGame_;
  bool resultReported_ = false;
  ui::Bindings gameBindings_, bindings_;
  uint64_t sdkSubscription_ = 0;
  std::vector<engine::base::Watch::Handle> watches_;
  void RegisterWatches();
  std::shared_ptr<PopupPresenter> presenter_;
};

}  // namespace seasonal::adapters
