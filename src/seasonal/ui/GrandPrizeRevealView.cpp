/*
 * Plays the grand prize reveal and reports the claim back through events. Play builds the hidden
 * reward items, opens the chest and starts Reveal, which waits and then fades the items in
 * together with the button. A press raises Claimed and replaces Reveal with Finish, which raises
 * Finished after a short delay. Both routines share sequence_, so at most one is meant to run, and
 * disabling the view stops it.
 */
#include "seasonal/ui/GrandPrizeRevealView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::ui {

using engine::scene::Object;

void GrandPrizeRevealView::OnEnable() {
  // Subscribed on each enable and dropped on disable, so a view shown twice does not handle one
  // press twice.
  if (claimButton) bindings_.Add(claimButton->onClick.Subscribe([this] { OnClaimClicked(); }));
}

void GrandPrizeRevealView::OnDisable() {
  bindings_.Clear();
  StopRoutine(sequence_);  // a stopped sequence never raises Finished
  sequence_ = 0;
}

void GrandPrizeRevealView::Play(const std::vector<core::RewardDefinition>& rewards) {
  object().SetActive(true);
  if (claimButton)
    if (auto* label = claimButton->object().GetInChildren<engine::ui::Label>(true))
      label->text = SeasonalStrings::Get("claim");
  BuildItems(rewards);
  for (auto& item : spawned_)
    if (item) item->SetActive(false);
  if (claimButton) claimButton->object().SetActive(false);
  OpenChest();
  // A second Play during a reveal must end the first routine, or both would write the alpha of the
  // same container.
  StopRoutine(sequence_);
  sequence_ = StartRoutine(Reveal());
}

void GrandPrizeRevealView::OpenChest() {
  if (!chestAnimator || openParameter.empty()) return;
  if (OpenChestAnimator(*chestAnimator, openParameter)) return;
  engine::base::Log::Warning("[SeasonalEvents] Chest animator has no parameter '{}'", openParameter);
  if (auto* s = core::SeasonalEventManager::Service())
    s->TrackIntegrationError("chest_animator_param_missing", openParameter);
}

bool OpenChestAnimator(engine::anim::Animator& animator, const std::string& parameter) {
  const auto* controller = animator.controller();
  if (!controller) return false;
  const bool isBool = controller->bools.count(parameter) > 0;
  // Triggers are recognised by the transitions that wait for them, so a trigger that no transition
  // uses counts as missing.
  bool isTrigger = false;
  for (const auto& t : controller->transitions)
    for (const auto& c : t.conditions)
      isTrigger = isTrigger || (c.kind == engine::anim::Condition::Kind::trigger && c.parameter == parameter);
  if (!isBool && !isTrigger) return controller->ints.count(parameter) > 0;  // an int is left alone
  // Shut first, so that every reveal plays the opening from its start.
  if (isBool) animator.SetBool(parameter, false);
  if (const auto* start = controller->StartState()) animator.Play(start->name);
  if (isBool)
    animator.SetBool(parameter, true);
  else
    animator.SetTrigger(parameter);
  return true;
}

void GrandPrizeRevealView::BuildItems(const std::vector<core::RewardDefinition>& rewards) {
  for (auto& item : spawned_)
    if (item) item->Destroy();
  spawned_.clear();
  if (!rewardItemTemplate || !rewardsContainer) return;
  for (const auto& r : rewards) {
    // Rewards with an amount of zero or less get no item.
    if (r.amount <= 0) continue;
    Object& copy = rewardItemTemplate->Clone(rewardsContainer.Get());
    copy.name = "Reward_" + r.currencyId;
    copy.SetActive(true);
    const std::string icon = IconOf(r.currencyId);
    // The picture is the item's "Icon" child when it has one, else the first image in it.
    Object* iconObject = copy.Find("Icon");
    auto* image =
        iconObject ? iconObject->Get<engine::ui::Image>() : copy.GetInChildren<engine::ui::Image>(true);
    // Without an icon the copy keeps the picture of the template.
    if (image && !icon.empty()) image->texture = icon;
    if (auto* label = copy.GetInChildren<engine::ui::Label>(true)) label->text = std::to_string(r.amount);
    spawned_.emplace_back(&copy);
  }
}

// The view's own list comes first. An entry there with an empty icon does not end the search but
// falls through to the shared currency icons.
std::string GrandPrizeRevealView::IconOf(const std::string& currencyId) const {
  for (const auto& i : rewardIcons)
    if (i.currencyId == currencyId && !i.icon.empty()) return i.icon;
  if (auto* icons = core::SeasonalEventManager::CurrencyIcons()) return icons->GetIcon(currencyId);
  return "";
}

void GrandPrizeRevealView::SetAlpha(float alpha) {
  if (!rewardsContainer) return;
  auto* group = rewardsContainer->Get<engine::ui::Group>();
  if (!group) group = &rewardsContainer->Add<engine::ui::Group>();
  group->alpha = alpha;
}

engine::scene::Routine GrandPrizeRevealView::Reveal() {
  co_await engine::scene::RealSeconds{std::max(revealDelay, 0.0f)};
  // Made transparent before the items are activated, so they do not flash at full strength ahead
  // of the fade.
  SetAlpha(0);
  for (auto& item : spawned_)
    if (item) item->SetActive(true);
  if (claimButton) claimButton->object().SetActive(true);
  // The lower limit keeps the division below from dividing by zero when the fade is set to 0.
  const float d = std::max(rewardsFadeDuration, 0.01f);
  // Runs on unscaled time, so a slowed or stopped game clock does not hold it up. With a fade of
  // 0.35 seconds, 0.07 seconds in gives an alpha of 0.2. The container is tested on each pass
  // because it may be destroyed between frames.
  for (float t = 0; t < d && rewardsContainer; t += engine::time::Frame().unscaledDeltaTime) {
    SetAlpha(std::clamp(t / d, 0.0f, 1.0f));
    co_await engine::scene::NextFrame{};
  }
  // The loop ends without drawing t = d, so the full alpha is set here.
  SetAlpha(1);
  sequence_ = 0;
}

void GrandPrizeRevealView::OnClaimClicked() {
  if (claimButton) claimButton->object().SetActive(false);
  Claimed();
  StopRoutine(sequence_);
  // A press during the fade stops Reveal halfway, and the prizes would otherwise stay partly
  // transparent until the close.
  SetAlpha(1);
  sequence_ = StartRoutine(Finish());
}

engine::scene::Routine GrandPrizeRevealView::Finish() {
  co_await engine::scene::RealSeconds{std::max(closeDelayAfterClaim, 0.0f)};
  // Cleared before Finished is raised, because a listener may hide the view or call Play again.
  // Cleared afterwards, it would wipe the number of the newly started routine.
  sequence_ = 0;
  Finished();
}

}  // namespace seasonal::ui
