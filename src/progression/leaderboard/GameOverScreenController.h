#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace progression::leaderboard {

// The game-over screens that lead into the global leaderboard: the death, timer and transition panels.
class GameOverScreenController : public engine::scene::Comp<GameOverScreenController> {
 public:
  engine::scene::Event<> LocalLeaderboardFinished;
  engine::scene::Ref<engine::scene::Object> GameOverDead, GameOverTimer, GameOverTransition;

  void DoReset();
  void OnLocalLeaderboardShown() { LocalLeaderboardFinished.Raise(); }
};

}  // namespace progression::leaderboard
