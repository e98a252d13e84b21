#pragma once
#include <optional>

#include "core/controller/RoundHooks.h"
#include "engine/scene/Component.h"
#include "meta/upgrades/UpgradeManager.h"

namespace core::save {
struct SaveGame;
}

namespace meta::upgrades {

// The scene's upgrade tracks, built from the remote configuration over the player's record. The game
// controller's Init builds them once the record is loaded; the drawing reads the ink value from here.
class UpgradeService : public engine::scene::Comp<UpgradeService>, public core::controller::UpgradeHooks {
 public:
  UpgradeService() = default;
  UpgradeService(const UpgradeService&) = delete;
  static inline engine::scene::Ref<UpgradeService> inst;

  core::save::SaveGame* record = nullptr;  // owned by the save store, outlives the scene
  std::optional<UpgradeManager> manager;

  static UpgradeConfig ConfigFromFeatures();
  void Awake() override;
  void OnDestroy() override;
  void Init() override;
};

}  // namespace meta::upgrades
