#pragma once
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <deque>
#include <tuple>
#include <vector>

#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/ShellHost.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"
#include "progression/quests/QuestElement.h"
#include "progression/quests/QuestService.h"

namespace progression::quests {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using core::services::AnalyticsController;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

// Refreshes the rows when the screen opens: cooldowns that ended while it was closed replace their quests.
// When the missions card is taller than the room between the coin row and the tab bar (a banner shortens
// the screen, or the phone is short), it zooms down to stay whole, centred in that room; otherwise it
// keeps its size and place. The card's height is the one its column fitted in the last layout pass.
struct QuestsCardFit : engine::scene::Comp<QuestsCardFit>, engine::ui::Layouter {
  static constexpr float kCoinRow = 140, kTabBar = 210;  // design units
  static constexpr float kAnchorY = 0.45f;               // where the card sits when it fits
  Ref<Object> card;

  void Arrange(Rect& self, const engine::ui::LayoutContext&) override {
    Rect* r = card ? card->Get<Rect>() : nullptr;
    if (!r) return;
    const float height = self.box().Size().y;
    const float room = height - kCoinRow - kTabBar;
    const bool tight = room > 0 && r->size.y > room;
    r->zoom = tight ? room / r->size.y : 1;
    r->anchorMin.y = r->anchorMax.y = tight ? (kCoinRow + room / 2) / height : kAnchorY;
    r->pivot.y = tight ? 0.5f : kAnchorY;
  }
};

}  // namespace progression::quests
