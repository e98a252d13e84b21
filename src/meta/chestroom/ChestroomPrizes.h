#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/config/RemoteConfigs.h"
#include "core/save/SaveGame.h"

namespace engine::base {
class Random;
}

namespace meta::chestroom {

struct ChestroomPrize {
  bool isSkin = false;
  int32_t currencyValue = 0;  // coins of a coin prize; the skin prize carries the grand tier unseen
};

// The top prize's skin: a look of the player's hats, balls or wheels not owned yet. Kinds are the
// chooser's own numbers: 0 hats, 1 balls, 2 wheels.
struct SkinChoice {
  bool isCoins = true;  // no kind had a free look: the top prize is coins
  int typeIndex = 0;
  int skinIndex = 0;
};

// Tries the kinds in a shuffled order, up to 100 draws each among `counts` looks of the kind; look 0 is
// never a prize.
SkinChoice ChooseSkin(const core::save::SaveGame& record, const std::array<int, 3>& counts,
                      engine::base::Random& rng);

// Four small, three medium and one big coin prize, then the top prize, shuffled.
std::vector<ChestroomPrize> BuildPrizes(const core::config::ChestroomConfig& config, const SkinChoice& skin,
                                        int cheapestUpgrade, engine::base::Random& rng);

// The prize of the next chest: a skin at `index` that the room's video has not unlocked yet changes
// places with the prize behind it (when there is one).
ChestroomPrize TakePrize(std::vector<ChestroomPrize>& prizes, int index, bool canOpenGrand);

// Unlocks the chosen look and makes the player wear it.
void GrantSkin(core::save::SaveGame& record, const SkinChoice& skin);

}  // namespace meta::chestroom
