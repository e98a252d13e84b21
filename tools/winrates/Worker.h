#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "winrates/Table.h"

namespace winrates {

struct WorkerDef {
  std::filesystem::path dataDir;  // a fresh folder of its own
  uint64_t seed = 1;
  int fights = 8;  // per pairing
  std::string remoteConfig = "standard";
  bool bosses = false;  // each boss on its own level and arena, with the blueprint that level draws
  int outFd = 1;  // one "blueprint<TAB>enemy<TAB>1|0|-1" line per fight; -1: the round met another pairing
};

// Plays the pairings in one real game session without a window: before each round the saved revenge
// names the pairing, and the playtest bot draws, fights and taps on to the next drawing screen. Returns
// the process exit code.
int RunWorker(const WorkerDef& def, const std::vector<Pairing>& pairings);

}  // namespace winrates
