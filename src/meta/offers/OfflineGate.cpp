/*
 * Holds back fight starts while the device is offline and watches the connection during a round.
 * TryStartGame queues each start, and the queue runs at once or when a pop-up is hidden after a
 * reconnect. Register switches on the checks made by Tick, which freeze and thaw the round through
 * the scene's callbacks.
 */
#include "meta/offers/OfflineGate.h"

#include <utility>

namespace meta::offers {

OfflineGate& OfflineGate::Get() {
  static OfflineGate gate;
  return gate;
}

bool OfflineGate::Applies() const {
  // A device without a game counter is treated as past the first games.
  return config_ && config_->PlaneModeEnabled &&
         (!device_.gameCount || device_.gameCount() >= config_->AllowedGames);
}

void OfflineGate::Track(const char* name) const {
  if (device_.track) device_.track(name);
}

void OfflineGate::TryStartGame(std::function<void()> onStart) {
  if (onStart) started_.push_back(std::move(onStart));
  if (Applies() && !Online()) {
    ShowPopup();
    return;
  }
  RunStarts();
}

void OfflineGate::RunStarts() {
  // The list is emptied before the calls, so a start that calls TryStartGame adds to a fresh list
  // and does not disturb this loop.
  auto starts = std::exchange(started_, {});
  for (auto& start : starts) start();
}

void OfflineGate::ShowPopup() {
  Track("offline_mode_popup");
  popup_ = true;
}

void OfflineGate::Register(std::function<void()> onDisconnected, std::function<void()> onReconnected) {
  if (!Applies() || !config_->InGamePopupEnabled) return;
  onDisconnected_ = std::move(onDisconnected);
  onReconnected_ = std::move(onReconnected);
  if (!tracking_) {
    tracking_ = true;
    wait_ = 0;
  }
}

void OfflineGate::Unregister() {
  started_.clear();  // the fight they would start belongs to the scene going away
  if (config_ && config_->InGamePopupEnabled) {
    // Thaws a frozen round while its callback is still set. The starts were cleared above because
    // hiding the pop-up runs them.
    HideInGamePopup(frozen_);
    tracking_ = false;
  }
  popup_ = false;
  onDisconnected_ = {};
  onReconnected_ = {};
}

void OfflineGate::Tick(float realSeconds) {
  if (!tracking_) return;
  wait_ -= realSeconds;
  if (wait_ > 0) return;
  const bool was = online_;
  online_ = Online();
  // The first failed check only records the loss; the pop-up needs a second failure in a row.
  // config_ is read without a test, so it must stay set while tracking.
  if (was) {
    wait_ = config_->CheckConnectionInterval;
  } else if (online_) {
    if (inGamePopup_) HideInGamePopup(true);
    wait_ = config_->CheckConnectionInterval;
  } else {
    if (!inGamePopup_) ShowInGamePopup(true);
    wait_ = config_->AutoReconnectInterval;
  }
}

void OfflineGate::ShowInGamePopup(bool invokeAction) {
  Track("offline_mode_ingame_popup_on");
  inGamePopup_ = true;
  popup_ = true;
  if (invokeAction && onDisconnected_) {
    // Set only when a freeze was really called, so each thaw answers one freeze.
    frozen_ = true;
    onDisconnected_();
  }
}

void OfflineGate::HideInGamePopup(bool invokeAction) {
  Track("offline_mode_ingame_popup_off");
  inGamePopup_ = false;
  popup_ = false;
  if (invokeAction && frozen_) {
    frozen_ = false;
    if (onReconnected_) onReconnected_();
  }
  RunStarts();
}

bool OfflineGate::ManualRetry() {
  online_ = Online();
  if (!online_) return false;
  HideInGamePopup(true);
  return true;
}

}  // namespace meta::offers
