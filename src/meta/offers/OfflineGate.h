#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/config/RemoteConfigs.h"

namespace meta::offers {

// Keeps fights from starting while the device is offline, once the player is past the first games, and
// freezes a round behind a pop-up when the network drops during it. One per process; the game scene
// registers its freeze and thaw at each load and unregisters at unload. Main thread only.
class OfflineGate {
 public:
  struct Device {
    std::function<bool()> online;
    std::function<int()> gameCount;          // the SDK's games since install
    std::function<void(const char*)> track;  // an analytics event with the game count
  };

  static OfflineGate& Get();

  // Before the SDK is ready there is no configuration and the gate lets everything through.
  void SetConfig(std::optional<core::config::PlaneModeConfig> config) { config_ = config; }
  void SetDevice(Device device) { device_ = std::move(device); }
  const std::optional<core::config::PlaneModeConfig>& config() const { return config_; }

  // Runs onStart now, or once the network is back when the gate applies and the device is offline.
  void TryStartGame(std::function<void()> onStart);
  // The scene's freeze and thaw, kept while its in-game tracking applies.
  void Register(std::function<void()> onDisconnected, std::function<void()> onReconnected);
  // The scene unloads: the pop-up goes, a frozen round is thawed and a waiting fight start is dropped,
  // since its scene is gone.
  void Unregister();
  // Real seconds; the tracking checks the network at its intervals.
  void Tick(float realSeconds);
  // The pop-up's try-again button: true when the network is back (the pop-up hides).
  bool ManualRetry();

  bool popupShown() const { return popup_; }
  bool inGamePopupOpen() const { return inGamePopup_; }
  bool tracking() const { return tracking_; }
  bool frozen() const { return frozen_; }
  int waitingStarts() const { return static_cast<int>(started_.size()); }

 private:
  bool Applies() const;
  bool Online() const { return !device_.online || device_.online(); }
  void Track(const char* name) const;
  void ShowPopup();
  void ShowInGamePopup(bool invokeAction);
  void HideInGamePopup(bool invokeAction);
  void RunStarts();

  std::optional<core::config::PlaneModeConfig> config_;
  Device device_;
  std::vector<std::function<void()>> started_;
  std::function<void()> onDisconnected_, onReconnected_;
  bool online_ = true;
  bool popup_ = false, inGamePopup_ = false, tracking_ = false, frozen_ = false;
  float wait_ = 0;  // real seconds to the next check
};

}  // namespace meta::offers
