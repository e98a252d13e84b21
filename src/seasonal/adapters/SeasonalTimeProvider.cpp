/*
 * Supplies the event's time from a clock that is anchored to a server answer when one arrives and
 * falls back on the device clock until then. Construction and each resume start a sync on the host
 * component, replacing one still under way. The sync asks the configured sources in turn, hands
 * the first answer to the clock and raises Synced; when none answers it waits and starts over. The
 * debug shift is added on reading and does not touch the anchor.
 */
#include "seasonal/adapters/SeasonalTimeProvider.h"

#include <memory>
#include <optional>

#include "core/services/TrustedTimeProvider.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"

namespace seasonal::adapters {

using engine::base::Log;
using engine::time::DateTime;

// A missing file or a missing "seasonal" object leaves the defaults, whose addresses are empty, so
// no server is asked. Field issues are logged but do not stop the start.
SeasonalTimeSettings SeasonalTimeSettings::FromAssets() {
  SeasonalTimeSettings s;
  constexpr const char* kFile = "settings.json";
  try {
    if (!engine::assets::Assets::Exists(kFile)) return s;
    const auto root = engine::assets::Assets::ReadJson(kFile);
    if (const auto* seasonal = root.Find("seasonal")) {
      engine::json::Issues issues;
      engine::json::FromValue(*seasonal, s, issues, "seasonal");
      for (const auto& m : issues.messages) Log::Warning("{}: {}", kFile, m);
    }
  } catch (const std::exception& e) {
    Log::Warning("[SeasonalEvents] Time sources keep their defaults: {}", e.what());
  }
  return s;
}

// Sync runs in the constructor body, after the host, settings and clock are initialised. The clock
// gets two readings: wall time, and a monotonic one that keeps counting while the device sleeps.
SeasonalTimeProvider::SeasonalTimeProvider(engine::scene::Component& host, SeasonalTimeSettings settings)
    : host_(&host),
      settings_(std::move(settings)),
      clock_([] { return engine::time::Clock::UtcNow(); },
             [] { return engine::time::Clock::MonotonicThroughSleep(); }) {
  Sync();
}

DateTime SeasonalTimeProvider::UtcNow() {
  return clock_.UtcNow().AddSeconds(core::SeasonalDebugClock::Offset);
}

// Goes through UtcNow, so local time carries the same debug shift.
DateTime SeasonalTimeProvider::LocalNow() { return clock_.ToLocal(UtcNow()); }

void SeasonalTimeProvider::Sync() {
  if (!settings_.Any()) return;  // nothing to ask: the device clock serves
  if (!host_ || !host_->IsActiveAndEnabled()) {
    Log::Warning("[SeasonalEvents] Server time sync skipped: host inactive, event time is not reconfirmed");
    return;
  }
  // Stopping the earlier routine keeps a single sync running and also cuts short one that is
  // waiting out its retry pause.
  host_->StopRoutine(running_);
  running_ = host_->StartRoutine(SyncRoutine());
}

void SeasonalTimeProvider::OnPauseChanged(bool paused) {
  if (paused) return clock_.OnPause();
  // The clock learns of the resume before the new sync begins, so the answer is applied to a clock
  // that is no longer paused.
  clock_.OnResume();
  Sync();
}

engine::scene::Routine SeasonalTimeProvider::SyncRoutine() {
  // Held by the routine's frame; the callbacks write into it.
  auto state = std::make_shared<std::pair<std::optional<DateTime>, std::string>>();
  ::core::services::TrustedTimeProvider source;
  for (;;) {
    state->first.reset();
    state->second.clear();
    const double timeout = settings_.requestTimeoutSeconds;
    const std::string* urls[] = {&settings_.firstTimeUrl, &settings_.secondTimeUrl};
    // Later addresses are skipped once a time is in. Requests run one after another, so their
    // timeouts add up before the retry pause.
    for (const std::string* url : urls) {
      if (state->first || url->empty()) continue;
      auto request = source.GetTimeFromUrl(
          *url, [state](DateTime t) { state->first = t; },
          [state](const std::string& e) { state->second = e; }, timeout);
      while (request.Tick(0, 0)) co_await engine::scene::NextFrame{};
    }
    if (!state->first && !settings_.makerTimeUrl.empty()) {
      auto request = source.GetOrvaneTime(
          settings_.makerTimeUrl,
          [state](int64_t seconds) {
            state->first = DateTime::FromUnixSeconds(static_cast<double>(seconds));
          },
          [state](const std::string& e) { state->second = e; }, timeout);
      while (request.Tick(0, 0)) co_await engine::scene::NextFrame{};
    }
    if (state->first) {
      clock_.OnServerTime(*state->first);
      // Cleared before the event, so a Synced handler that calls Sync does not stop the routine it
      // is being called from.
      running_ = 0;
      Synced();
      co_return;
    }
    // The message carries the error reported last; those of earlier sources in the same pass have
    // been overwritten.
    Log::Warning(
        "[SeasonalEvents] Server time unreachable on all endpoints ({}); event runs on {}, retrying in "
        "{:.0f} s",
        state->second,
        clock_.HasServerTime() ? "the last server time, without background time" : "the device clock",
        RetrySeconds);
    co_await engine::scene::RealSeconds{RetrySeconds};
  }
}

}  // namespace seasonal::adapters
