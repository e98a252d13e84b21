#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace progression::leaderboard {

class LeaderboardView;

// Reports the global leaderboard's showing and its video offer to analytics. One per scene.
class LeaderboardController : public engine::scene::Comp<LeaderboardController> {
 public:
  static constexpr const char* kRvId = "Leaderboard_DoubleStars_RV";
  static constexpr const char* kRvUsedEvent = "Leaderboard_DoubleStars_RV_Used";
  static constexpr const char* kShownEvent = "Leaderboard_Show";

  engine::scene::Ref<LeaderboardView> leaderboardView;

  void Start() override;
  static void OnShow();
  static void OnRvUsed();
};

}  // namespace progression::leaderboard
