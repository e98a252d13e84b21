/*
 * Adds a SkipitButton to a finished kit button and, where that button has an "Icon" child, a
 * second look for the skip-it in the same place. Init comes last, once the host, definition and
 * looks are all set.
 */
#include "scenes/PaidButton.h"

#include <algorithm>

#include "core/ui/ScreenParts.h"
#include "core/ui/SkipitButton.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"

namespace scenes {

using namespace core::ui::parts;

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

core::ui::SkipitButton& PayFirst(engine::ui::Button& button, core::ui::ShellHost& host,
                                 std::string rewardId) {
  Object& o = button.object();
  auto& reward = o.Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&button);
  reward.def = {.oneShot = false, .rewardId = std::move(rewardId)};
  // A button without an "Icon" child still pays, but has no pair of looks to switch between.
  if (Object* video = o.Find("Icon")) {
    const Rect& slot = *video->Get<Rect>();
    Object& skipit = Place(o, "SkipitLook", slot.anchorMin, slot.size, slot.position);
    Object& icon = Place(skipit, "Icon", {0.5f, 0.5f}, slot.size);
    Picture(icon, "icons/skipit.svg");
    auto& spend = icon.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/skipit-spend.json"));
    // The clip drives the size through x alone. A curve that dips to -0.1 is held at 0, so the
    // icon never turns inside out; 1.2 passes unchanged.
    spend.Bind("zoom", [r = Ref<Rect>(icon.Get<Rect>())](glm::vec4 v) {
      if (r) r->zoom = std::max(v.x, 0.0f);
    });
    // The order within the pair is video first, skip-it second, the reverse of the field's name.
    reward.skipitOrRV.push_back({Ref<Object>(video), Ref<Object>(&skipit)});
  }
  // Its look follows the wallet from now on, so the button's first frame already wears the right one.
  reward.Init();
  return reward;
}

}  // namespace scenes
