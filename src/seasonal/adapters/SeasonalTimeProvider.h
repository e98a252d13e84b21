#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "seasonal/core/SeasonalEventServices.h"
#include "seasonal/core/ServerAnchoredClock.h"

#include "engine/scene/Component.h"

namespace seasonal::adapters {

// Where the event clock asks for the time: the "seasonal" object of assets/settings.json. An empty
// address is not asked; with none at all the device clock serves without a word.
struct SeasonalTimeSettings {
  std::string firstTimeUrl;   // read through its Date header
  std::string secondTimeUrl;  // the same
  std::string makerTimeUrl;   // JSON "epoch_seconds"
  double requestTimeoutSeconds = 5;

  bool Any() const { return !firstTimeUrl.empty() || !secondTimeUrl.empty() || !makerTimeUrl.empty(); }
  template <class V>
  void Describe(V& v) {
    v("firstTimeUrl", firstTimeUrl);
    v("secondTimeUrl", secondTimeUrl);
    v("makerTimeUrl", makerTimeUrl);
    v("requestTimeoutSeconds", requestTimeoutSeconds);
  }
  static SeasonalTimeSettings FromAssets();
};

// The event clock of the package: UTC anchored to a server time, asked from the configured sources in
// order off the main thread, retried every 60 s while all fail; plus the tester's shift.
class SeasonalTimeProvider : public core::ITimeProvider {
 public:
  static constexpr float RetrySeconds = 60;

  // host runs the sync routine; it must outlive nothing, a destroyed host simply ends it.
  SeasonalTimeProvider(engine::scene::Component& host, SeasonalTimeSettings settings);
  engine::time::DateTime UtcNow() override;
  engine::time::DateTime LocalNow() override;
  bool HasServerTime() const { return clock_.HasServerTime(); }
  void Sync();
  void OnPauseChanged(bool paused);
  engine::scene::Event<> Synced;
  const SeasonalTimeSettings& settings() const { return settings_; }

 private:
  engine::scene::Routine SyncRoutine();
  engine::scene::Ref<engine::scene::Component> host_;
  SeasonalTimeSettings settings_;
  core::ServerAnchoredClock clock_;
  uint64_t running_ = 0;
};

}  // namespace seasonal::adapters
