/*
 * Pure decisions for the result screens, plus the held rewards kept in the save record, where
 * negative amounts count as 0 on both writing and reading.
 */
#include "core/ui/ResultRules.h"

#include <algorithm>

#include "core/save/Amounts.h"
#include "core/save/SaveGame.h"

namespace core::ui {

bool IsRankUp(int wins, int gamesToBoss) { return gamesToBoss > 0 && wins > 0 && wins % gamesToBoss == 0; }

RankProgress RankProgressOf(int wins, int gamesToBoss) {
  if (gamesToBoss <= 0) return {wins, wins, 0, 0, 0};
  // With 5 wins per rank, 7 wins give into 2: bounds 5 and 10, bar from 1 to 2. At 10 wins into is
  // 0, so the bounds are 10 and 15 and `from` is held at 0.
  const int into = wins % gamesToBoss;
  return {.left = wins - into,
          .right = wins + gamesToBoss - into,
          .max = gamesToBoss,
          .from = std::max(into - 1, 0),
          .to = into};
}

void HoldReward(save::SaveGame& record, int coins, int stars) {
  record.coinsToGiveDelayed = save::AddAmount(std::max(record.coinsToGiveDelayed, 0), std::max(coins, 0));
  record.starsToGiveDelayed = save::AddAmount(std::max(record.starsToGiveDelayed, 0), std::max(stars, 0));
}

HeldReward Held(const save::SaveGame& record) {
  return {std::max(record.coinsToGiveDelayed, 0), std::max(record.starsToGiveDelayed, 0)};
}

void ClearHeld(save::SaveGame& record) {
  record.coinsToGiveDelayed = 0;
  record.starsToGiveDelayed = 0;
}

int HeldAnimState(const HeldReward& held) {
  if (held.coins <= 0) return 0;
  // Coins alone give 1, coins with one star 2, with more stars 3.
  return held.stars <= 0 ? 1 : held.stars == 1 ? 2 : 3;
}

LoseButtons LoseButtonsOf(bool revancheEnabled, int price, int coins) {
  if (!revancheEnabled) return {.centeredRestart = true};
  return {.revenge = true,
          .revengeInteractable = price <= 0 || coins >= price,
          .giveUp = true,
          .free = price <= 0};
}

bool IsChestLevel(int level, bool enabled, int firstLevel, int levelsBetween) {
  if (!enabled || level < firstLevel) return false;
  if (level == firstLevel) return true;
  // With firstLevel 3 and a spacing of 5, the chest levels are 3, 5, 10, 15 and so on.
  return levelsBetween > 0 && level % levelsBetween == 0;
}

}  // namespace core::ui
