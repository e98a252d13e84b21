/*
 * Keeps the quest tab's rows and its empty-state object in step with the quest service. Enabling
 * it settles due cooldowns and then redraws, while Start subscribes to the service's two events
 * for later changes. A change redraws the rows, and a progress event also animates the rows of the
 * kind it names.
 */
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

struct QuestRows : engine::scene::Comp<QuestRows> {
  std::vector<Ref<QuestElement>> rows;
  Ref<Object> none;  // shown when no quest is active
  void Refresh() {
    for (auto& r : rows)
      if (r) r->UpdateData();
    bool any = false;
    for (auto& r : rows) any = any || (r && r->row && r->row->activeSelf());
    // Equal flags mean the placeholder is in the wrong state: shown although a row is active, or
    // hidden although none is. SetActive is thus called only on a real change.
    if (none && none->activeSelf() == any) none->SetActive(!any);
  }
  void OnEnable() override {
    if (auto* s = QuestService::inst.Get()) s->FinishDueCooldowns();
    // Still needed after the call above, which raises OnChanged only when it has replaced a quest.
    Refresh();
  }
  void Start() override {
    if (auto* s = QuestService::inst.Get()) {
      Listen(s->OnChanged, [this] { Refresh(); });
      Listen(s->OnProgress, [this](QuestKind kind, float amount) {
        // Rows take the new data first, so the animation starts on a row that is already up to
        // date.
        Refresh();
        for (auto& r : rows)
          if (r && r->kind == kind) r->AnimateProgress(amount);
      });
    }
  }
};

}  // namespace progression::quests
