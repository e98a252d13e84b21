#pragma once
#include <string>

namespace core::save {
struct SaveGame;
}

// The rules of the result screens, apart from the screens.
namespace core::ui {

// A win that makes the win count a multiple of `gamesToBoss` reaches a new rank. Never with 0 per rank.
bool IsRankUp(int wins, int gamesToBoss);

// The rank boundaries around a win count and the progress bar between them.
struct RankProgress {
  int left = 0, right = 0;  // wins at the rank below and above
  int max = 0;              // the bar's maximum: wins per rank
  int from = 0, to = 0;     // the bar's value before and after the win
};
RankProgress RankProgressOf(int wins, int gamesToBoss);

// Held-back rewards: added to what is held, never replacing it; paid and cleared together.
void HoldReward(save::SaveGame& record, int coins, int stars);
struct HeldReward {
  int coins = 0, stars = 0;
  bool Any() const { return coins > 0 || stars > 0; }
};
HeldReward Held(const save::SaveGame& record);
void ClearHeld(save::SaveGame& record);
// The animation state of the held-rewards container; 0 when it keeps its state (no coins).
int HeldAnimState(const HeldReward& held);

// Which lose-screen buttons show. A revenge the player cannot pay still shows, disabled, beside give up.
struct LoseButtons {
  bool revenge = false, revengeInteractable = false, giveUp = false, centeredRestart = false;
  bool free = false;  // the price reads "FREE"
};
LoseButtons LoseButtonsOf(bool revancheEnabled, int price, int coins);

// Whether a level is a chest level; a spacing of 0 or less means only the first chest level.
bool IsChestLevel(int level, bool enabled, int firstLevel, int levelsBetween);

}  // namespace core::ui
