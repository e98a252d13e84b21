/*
 * Maps the event phase to an icon name, then schedules or cancels the launcher switch as the app
 * pauses and resumes. OnPause asks DesiredIcon, which feeds the running service's state into the
 * static ResolveIcon. An empty result at any stage leaves the icon alone.
 */
#include "seasonal/core/SeasonalIconController.h"

#include "seasonal/core/SeasonalAppIcon.h"
#include "seasonal/core/SeasonalEventManager.h"

namespace seasonal::core {

using Phase = SeasonalEventPhase;

std::optional<std::string> SeasonalIconController::ResolveIcon(
    Phase phase, bool isRemoved, bool configReceived, bool useAlternateIcon, const std::string& themeId,
    const std::function<bool(const std::string&)>& isCurrent) {
  std::optional<std::string> icon;
  const std::optional<std::string> themed = useAlternateIcon ? std::optional(themeId) : std::nullopt;
  switch (phase) {
    case Phase::None:
      // Without a received configuration, the absence of an event proves nothing, so the present
      // icon stays.
      if (configReceived) icon = "default";
      break;
    case Phase::Upcoming: icon = "default"; break;
    case Phase::IconLive:
    case Phase::Active: icon = themed; break;
    // With useAlternateIcon off, themed is none and nothing switches, yet a removed event still
    // asks for "default".
    case Phase::Ended: icon = isRemoved ? std::optional<std::string>("default") : themed; break;
  }
  if (!icon || icon->empty() || (isCurrent && isCurrent(*icon))) return std::nullopt;
  return icon;
}

std::optional<std::string> SeasonalIconController::DesiredIcon() const {
  auto* service = SeasonalEventManager::Service();
  if (!service || !service->Config()) return std::nullopt;
  const auto& c = *service->Config();
  return ResolveIcon(service->Phase(), service->IsRemoved(), service->HasRemoteConfig(), c.useAlternateIcon,
                     c.themeId, [](const std::string& name) { return SeasonalAppIcon::IsCurrent(name); });
}

void SeasonalIconController::OnPause(bool paused) {
  if (!paused) return SeasonalAppIcon::CancelPending();
  if (auto icon = DesiredIcon()) SeasonalAppIcon::ScheduleApply(*icon, AndroidSwitchDelaySeconds);
}

}  // namespace seasonal::core
