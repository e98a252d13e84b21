/*
 * Picks a look the player lacks, builds nine shuffled prizes around it, hands them out by index
 * and writes a won look into the save record. A prize says only that it is a skin, not which one,
 * so the choice that shaped the list must be kept for the grant. Taking a prize can reorder the
 * list, so chests should ask for ascending indices on the same vector.
 */
#include "meta/chestroom/ChestroomPrizes.h"

#include <utility>

#include "engine/base/Random.h"

namespace meta::chestroom {

namespace {

constexpr int kDrawsPerKind = 100;

const std::vector<bool>& Unlocked(const core::save::SaveGame& r, int kind) {
  return kind == 0 ? r.unlockedHats : kind == 1 ? r.unlockedBalls : r.unlockedWheels;
}

// The saved list may be shorter than the kind's range of looks; an index past its end counts as
// not owned. With 3 entries, look 5 is free.
bool Owned(const std::vector<bool>& unlocked, int i) {
  return i < static_cast<int>(unlocked.size()) && unlocked[static_cast<size_t>(i)];
}

}  // namespace

SkinChoice ChooseSkin(const core::save::SaveGame& record, const std::array<int, 3>& counts,
                      engine::base::Random& rng) {
  std::vector<int> order{0, 1, 2};
  rng.Shuffle(order);
  for (int kind : order) {
    const int count = counts[static_cast<size_t>(kind)];
    if (count <= 0) continue;
    for (int draw = 0; draw < kDrawsPerKind; ++draw) {
      const int i = rng.Range(0, count);
      if (Owned(Unlocked(record, kind), i)) continue;
      if (i == 0) break;  // the first free draw ends the kind's search
      return {false, kind, i};
    }
  }
  // Draws are random and may repeat, so coins can come up even while a free look is left.
  return {};
}

std::vector<ChestroomPrize> BuildPrizes(const core::config::ChestroomConfig& config, const SkinChoice& skin,
                                        int cheapestUpgrade, engine::base::Random& rng) {
  std::vector<ChestroomPrize> prizes;
  prizes.reserve(9);
  for (int i = 0; i < 4; ++i) prizes.push_back({false, config.SmallTier});
  for (int i = 0; i < 3; ++i) prizes.push_back({false, config.MediumTier});
  prizes.push_back({false, config.BigTier});
  prizes.push_back(skin.isCoins ? ChestroomPrize{false, cheapestUpgrade}
                                : ChestroomPrize{true, config.GrandTier});
  rng.Shuffle(prizes);
  return prizes;
}

ChestroomPrize TakePrize(std::vector<ChestroomPrize>& prizes, int index, bool canOpenGrand) {
  if (index < 0 || index >= static_cast<int>(prizes.size())) return {};
  const auto i = static_cast<size_t>(index);
  // A held-back skin moves on one chest at a time: at index 2 it trades with 3 and the coins are
  // returned. At index 8, the last, it has nothing to trade with and is returned.
  if (prizes[i].isSkin && !canOpenGrand && i + 1 < prizes.size()) std::swap(prizes[i], prizes[i + 1]);
  return prizes[i];
}

void GrantSkin(core::save::SaveGame& record, const SkinChoice& skin) {
  // Also keeps a negative index away from the casts below.
  if (skin.isCoins || skin.skinIndex <= 0) return;
  std::vector<bool>* unlocked = nullptr;
  int* worn = nullptr;
  switch (skin.typeIndex) {
    case 0: unlocked = &record.unlockedHats, worn = &record.currHat; break;
    case 1: unlocked = &record.unlockedBalls, worn = &record.currBall; break;
    case 2: unlocked = &record.unlockedWheels, worn = &record.currWheel; break;
    default: return;
  }
  // Grows the list just enough: 3 entries and look 5 give 6, with 3 and 4 still locked.
  if (static_cast<int>(unlocked->size()) <= skin.skinIndex)
    unlocked->resize(static_cast<size_t>(skin.skinIndex) + 1, false);
  (*unlocked)[static_cast<size_t>(skin.skinIndex)] = true;
  *worn = skin.skinIndex;
}

}  // namespace meta::chestroom
