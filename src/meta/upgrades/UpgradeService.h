#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/controller/RoundHooks.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/upgrades/UpgradeButton.h"
#include "meta/upgrades/UpgradeEffects.h"
#include "meta/upgrades/UpgradeManager.h"

namespace core::save {
struct SaveGame;
}
namespace core::controller {
class GameController;
}
namespace core::ui {
class Tutorial;
}
namespace engine::anim {
class Animator;
}

namespace meta::upgrades {

// The scene's upgrade tracks, built from the remote configuration over the player's record, the garage
// reminder, and the moment of an upgrade: its sound, quests, lessons, the riders' reaction and the
// garage's count-ups. The game controller's Init builds them once the record is loaded; the drawing reads
// the ink value from here.
class UpgradeService : public engine::scene::Comp<UpgradeService>, public core::controller::UpgradeHooks {
 public:
  static constexpr const char* kFirstUpgradeLesson = "upgradeFirstTime_1";

  UpgradeService() = default;
  UpgradeService(const UpgradeService&) = delete;
  static inline engine::scene::Ref<UpgradeService> inst;

  core::save::SaveGame* record = nullptr;  // owned by the save store, outlives the scene
  engine::scene::Ref<core::controller::GameController> gc;
  std::optional<UpgradeManager> manager;
  // The reminder's marker (none in a bare scene), the scene's lessons and the live coins; set by the scene.
  engine::scene::Ref<engine::scene::Object> reminder;
  engine::scene::Ref<core::ui::Tutorial> tutorial;
  std::function<int()> coins;
  int gamesPlayedBetweenReminders = 1;
  // Set by the garage screen; an empty slot is skipped.
  std::array<engine::scene::Ref<UpgradeButton>, UpgradeManager::kTracks> buttons;
  // Characters that react to an upgrade besides the riders of the player's cart.
  std::vector<engine::scene::Ref<engine::anim::Animator>> animatedCharacters;

  // The riders' reaction to a level of each track; none for offline earnings.
  static const char* TriggerOf(int track);

  static UpgradeConfig ConfigFromFeatures();
  void Awake() override;
  void OnDestroy() override;
  // Builds the tracks over the record, once, and shows them on the buttons.
  void Build();
  // The controller's start-up, after the lessons have read the record: the tracks, then the reminder
  // once per scene.
  void Init() override;
  // Shows the reminder when it is due, stamping the game count; hides it otherwise.
  void ShowUpgradeReminder();

  // Every button: its track's level and price.
  void UpdateData();
  // One level of one track, after its reward button was paid.
  void Upgrade(int track);
  // `x` levels on ink, armour and attack: the ten-level offer's grant. The buttons come back after
  // kOfferRefreshDelay.
  void UpgradeXLevels(int x);

 private:
  void Lock(bool locked);
  core::ui::Tutorial* Lessons() const;
  void Play(const UpgradeCue& cue);
  void Report(const std::vector<QuestProgress>& progress);
  std::vector<engine::anim::Animator*> Characters() const;
  void Save();
  bool started_ = false;
  engine::base::Watch::Handle watch_, soldWatch_;
};

}  // namespace meta::upgrades
