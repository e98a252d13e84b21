#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "seasonal/core/SeasonalEventConfiguration.h"

namespace seasonal::core {

// Decides the launcher icon and asks for the switch only in the background: 120 s after a pause,
// cancelled by a resume. Lives beside the seasonal manager.
class SeasonalIconController : public engine::scene::Comp<SeasonalIconController> {
 public:
  static inline double AndroidSwitchDelaySeconds = 120;

  // The icon the launcher should show, or none when nothing needs to change.
  static std::optional<std::string> ResolveIcon(SeasonalEventPhase phase, bool isRemoved, bool configReceived,
                                                bool useAlternateIcon, const std::string& themeId,
                                                const std::function<bool(const std::string&)>& isCurrent);

  void OnPause(bool paused) override;

 private:
  std::optional<std::string> DesiredIcon() const;
};

}  // namespace seasonal::core
