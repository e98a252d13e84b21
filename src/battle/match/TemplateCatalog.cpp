/*
 * Checks for packaged cart templates and reads their boss block, giving nullopt for a missing
 * file, a missing block or a failed read.
 */
#include "battle/match/TemplateCatalog.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace battle::match {

bool AssetTemplateCatalog::Exists(const std::string& path) const {
  // Without the empty test, an empty path would ask for a file named just ".json".
  return !path.empty() && engine::assets::Assets::Exists(path + ".json");
}

std::optional<BossInfo> AssetTemplateCatalog::Boss(const std::string& path) const {
  if (!Exists(path)) return std::nullopt;
  // Covers the parse and the field reads alike, so a malformed template costs a warning instead of
  // an exception in the caller.
  try {
    const std::string file = path + ".json";
    const engine::json::Value root = engine::assets::Assets::ReadJson(file);
    if (!root.Find("boss")) return std::nullopt;
    const engine::assets::Reader boss = engine::assets::Reader(file, root).Child("boss");
    return BossInfo{boss.Int("arenaID", 0), boss.String("name", "")};
  } catch (const std::exception& e) {
    engine::base::Log::Warning("Boss template {} cannot be read: {}", path, e.what());
    return std::nullopt;
  }
}

}  // namespace battle::match
