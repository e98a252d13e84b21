/*
 * Adds a hidden second icon to a reward button, laid out exactly like its video icon, and
 * registers the two as a pair on the SkipitButton.
 */
#include "core/ui/ScreenParts.h"

#include "core/ui/SkipitButton.h"

namespace core::ui::parts {

void PayLooks(core::ui::SkipitButton& reward, engine::scene::Object& button) {
  using engine::scene::Object;
  using engine::scene::Ref;
  Object* video = button.Find("Icon");
  const auto* rect = video ? video->Get<engine::ui::Rect>() : nullptr;
  // Without an "Icon" child that has a Rect, the button gets no second icon and no pair.
  if (!rect) return;
  Object& skipit = button.CreateChild("SkipitIcon");
  auto& at = skipit.Add<engine::ui::Rect>();
  at.anchorMin = rect->anchorMin;
  at.anchorMax = rect->anchorMax;
  at.pivot = rect->pivot;
  at.position = rect->position;
  at.size = rect->size;
  Picture(skipit, "icons/skipit.svg");
  skipit.SetActive(false);
  reward.skipitOrRV.push_back({Ref<Object>(video), Ref<Object>(&skipit)});
}

}  // namespace core::ui::parts
