#pragma once
#include <functional>
#include <optional>

#include "core/controller/RoundHooks.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/upgrades/UpgradeManager.h"

namespace core::save {
struct SaveGame;
}
namespace core::ui {
class Tutorial;
}

namespace meta::upgrades {

// The scene's upgrade tracks, built from the remote configuration over the player's record, and the
// garage reminder. The game controller's Init builds them once the record is loaded; the drawing reads
// the ink value from here.
class UpgradeService : public engine::scene::Comp<UpgradeService>, public core::controller::UpgradeHooks {
 public:
  static constexpr const char* kFirstUpgradeLesson = "upgradeFirstTime_1";

  UpgradeService() = default;
  UpgradeService(const UpgradeService&) = delete;
  static inline engine::scene::Ref<UpgradeService> inst;

  core::save::SaveGame* record = nullptr;  // owned by the save store, outlives the scene
  std::optional<UpgradeManager> manager;
  // The reminder's marker (none in a bare scene), the scene's lessons and the live coins; set by the scene.
  engine::scene::Ref<engine::scene::Object> reminder;
  engine::scene::Ref<core::ui::Tutorial> tutorial;
  std::function<int()> coins;
  int gamesPlayedBetweenReminders = 1;

  static UpgradeConfig ConfigFromFeatures();
  void Awake() override;
  void OnDestroy() override;
  // Builds the tracks over the record, once.
  void Build();
  // The controller's start-up, after the lessons have read the record: the tracks, then the reminder
  // once per scene.
  void Init() override;
  // Shows the reminder when it is due, stamping the game count; hides it otherwise.
  void ShowUpgradeReminder();

 private:
  bool started_ = false;
  engine::base::Watch::Handle watch_;
};

}  // namespace meta::upgrades
