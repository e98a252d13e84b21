#pragma once
#include <string>
#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Label;
}
namespace core::ui {
class SkipitButton;
}

namespace meta::upgrades {

// One garage track's button, on the same object as its reward button: the level and price captions, the
// two backgrounds that say how it would pay, and the particles of an upgrade.
class UpgradeButton : public engine::scene::Comp<UpgradeButton> {
 public:
  int track = 0;
  engine::scene::Ref<engine::ui::Label> levelCaption, priceCaption;
  engine::scene::Ref<engine::ui::Label> valueCaption;  // the track's bonus, "+{0}%"
  engine::scene::Ref<engine::scene::Object> inactiveBG, rewardedBG;
  std::vector<engine::scene::Ref<engine::render::ParticleSystem>> psToPlay;

  // Follows coins, skip-its and video availability from its first frame.
  void Start() override;
  // The track's level and the price of its next one; sets the reward button's cost and mode.
  void UpdateData(int lvl, int price);
  void ShowValue(int percent);
  // Its own track's data from the scene's upgrades.
  void Refresh();
  void PlayParticles();
  // Held down (or let go) whatever the mode says; letting go gives the reward button its mode back.
  void SetLocked(bool locked);
  // While counts run on the level or value caption, updates leave that caption to them.
  int levelCounts = 0, valueCounts = 0;

 private:
  core::ui::SkipitButton* Reward() const;
  // "coins", "video", "skipit" or "greyed": how the button would pay, for the test tools.
  std::string LookName() const;
  engine::base::Watch::Handle lookWatch_, valueWatch_;
};

}  // namespace meta::upgrades
