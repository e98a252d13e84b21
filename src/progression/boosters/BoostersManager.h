#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"

namespace core::save {
struct SaveGame;
}
namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace progression::boosters {

// The kind is also the index of its activation time in the record's `boosters`.
enum class BoosterTypes { none = 0, xp2x15min = 1, xp2x30min = 2 };
std::string_view NameOf(BoosterTypes type);

struct BoosterData {
  BoosterTypes type = BoosterTypes::none;
  std::string nameLocale;
  std::string icon;
  int duration = 3600;  // seconds
  std::vector<engine::scene::Ref<engine::ui::Label>> timers;
  std::vector<engine::scene::Ref<engine::ui::Slider>> timerBars;
};

// The timed XP boosters: an activation time per kind in the record, running for the kind's duration
// whether or not the game runs. Keeps every countdown label and bar of the scene moving.
class BoostersManager : public engine::scene::Comp<BoostersManager> {
 public:
  static inline engine::scene::Ref<BoostersManager> inst;
  static constexpr std::initializer_list<BoosterTypes> kXp{BoosterTypes::xp2x15min, BoosterTypes::xp2x30min};

  core::save::SaveGame* record = nullptr;  // owned by the save store, outlives the scene
  std::vector<BoosterData> boosters;       // one per kind; see DefaultBoosters
  // Pays with a skipit or a rewarded video and calls onSuccess only when paid (the controller's).
  std::function<void(std::function<void()> onSuccess, const std::string& rewardId)> buyWithRV;
  std::function<void()> save;

  // The two XP kinds of 15 and 30 minutes.
  static std::vector<BoosterData> DefaultBoosters();

  BoosterData* GetBoosterData(BoosterTypes type);
  bool IsBoosterActive(std::initializer_list<BoosterTypes> types) const;
  bool IsBoosterActive(std::initializer_list<BoosterTypes> types, engine::time::DateTime now) const;
  // Seconds left of a running kind; negative when idle.
  double Remaining(BoosterTypes type, engine::time::DateTime now) const;
  void ActivateBooster(BoosterTypes type);
  // The reward id "booster_<kind>_rv"; the booster starts and `onReceived` runs only once paid.
  void BuyBoosterRV(BoosterTypes type, std::function<void()> onReceived);

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate(float dt) override;

 private:
  const BoosterData* Find(BoosterTypes type) const;
};

}  // namespace progression::boosters
