/*
 * Hides whichever of the three game-over panels are assigned and skips the others.
 */
#include "progression/leaderboard/GameOverScreenController.h"

namespace progression::leaderboard {

void GameOverScreenController::DoReset() {
  for (auto* o : {GameOverDead.Get(), GameOverTimer.Get(), GameOverTransition.Get()})
    if (o) o->SetActive(false);
}

}  // namespace progression::leaderboard
