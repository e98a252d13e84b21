#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "seasonal/core/SeasonalEventConfiguration.h"
#include "seasonal/ui/Bindings.h"

namespace seasonal::ui {

// The chest of a finished streak opening: after a pause the prizes fade in with a claim button. Knows
// nothing of the rules: it raises Claimed when the button is pressed and Finished when it is over.
class GrandPrizeRevealView : public engine::scene::Comp<GrandPrizeRevealView> {
 public:
  struct RewardIcon {
    std::string currencyId, icon;
  };
  engine::scene::Ref<engine::anim::Animator> chestAnimator;      // optional: no animation without it
  std::string openParameter = "IsOpen";                          // a bool set, or a trigger fired
  engine::scene::Ref<engine::scene::Object> rewardItemTemplate;  // holds an image and a label
  engine::scene::Ref<engine::scene::Object> rewardsContainer;
  std::vector<RewardIcon> rewardIcons;
  engine::scene::Ref<engine::ui::Button> claimButton;
  float revealDelay = 1.0f;  // seconds of real time
  float rewardsFadeDuration = 0.35f;
  float closeDelayAfterClaim = 0.5f;
  engine::scene::Event<> Claimed, Finished;

  void Play(const std::vector<core::RewardDefinition>& rewards);
  const std::vector<engine::scene::Ref<engine::scene::Object>>& Items() const { return spawned_; }
  void OnEnable() override;
  void OnDisable() override;
  void OnClaimClicked();

  template <class V>
  void Describe(V& v) {
    v("chestAnimator", chestAnimator);
    v("rewardItemTemplate", rewardItemTemplate);
    v("rewardsContainer", rewardsContainer);
    v("claimButton", claimButton);
  }

 private:
  void BuildItems(const std::vector<core::RewardDefinition>& rewards);
  std::string IconOf(const std::string& currencyId) const;
  void SetAlpha(float alpha);
  void OpenChest();
  engine::scene::Routine Reveal();
  engine::scene::Routine Finish();
  Bindings bindings_;
  std::vector<engine::scene::Ref<engine::scene::Object>> spawned_;
  uint64_t sequence_ = 0;
};

// Opens a chest's animation from its start state by its parameter: a bool is set, a trigger is fired. False
// when the controller has neither of that name; other kinds are left alone.
bool OpenChestAnimator(engine::anim::Animator& animator, const std::string& parameter);

}  // namespace seasonal::ui
