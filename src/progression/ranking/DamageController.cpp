/*
 * Counts the damage points of one level, shows them on the labels and adds them to a total in the
 * preferences. Award is the entry that respects the ranking flag; AddPoint counts regardless.
 */
#include "progression/ranking/DamageController.h"

#include <string>

#include "core/controller/Flags.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "platform/prefs/Preferences.h"

namespace progression::ranking {

namespace {
bool RankingOn() { return core::controller::Flags().Leaderboard; }
}  // namespace

DamageController* DamageController::Instance() {
  return engine::scene::Engine::Get().Active().FindComponent<DamageController>(true);
}

int DamageController::TotalPoints() { return platform::prefs::Preferences::Get().GetInt(kTotalKey, 0); }

void DamageController::SetTotalPoints(int value) {
  platform::prefs::Preferences::Get().SetInt(kTotalKey, value);
}

void DamageController::Start() {
  const bool on = RankingOn();
  for (auto& o : damageObjects)
    if (o) o->SetActive(on);
  // The labels open with the stored total and switch to the level's score at the first AddPoint:
  // with 500 stored, a first award of 50 shows 50.
  Write(TotalPoints());
}

void DamageController::Award(int points, glm::vec3 at, float scale) {
  if (!RankingOn()) return;
  AddPoint(points);
  if (showPoint) showPoint(points, at, scale);
}

void DamageController::AddPoint(int point) {
  levelDamagePoint += point;
  Write(levelDamagePoint);
  for (auto& label : damageTexts) {
    if (!label) continue;
    auto* rect = label->object().Get<engine::ui::Rect>();
    if (!rect) continue;
    // Ends a pop still running on this label, so quick awards do not leave two zooms competing for
    // its size.
    engine::tween::Tweens::Of(scene()).Kill(label->object());
    engine::ui::Zoom(*rect, 1.2f, 0.1f).OnComplete([r = engine::scene::Ref<engine::ui::Rect>(rect)] {
      if (r) engine::ui::Zoom(*r, 1.0f, 0.2f);
    });
  }
}

void DamageController::UpdatePoint() { Write(levelDamagePoint); }

// The level's score is not reset, so call this once per level: with 100 stored and 30 scored, a
// second call would make 160 instead of 130.
void DamageController::Save() { SetTotalPoints(TotalPoints() + levelDamagePoint); }

void DamageController::Write(int value) {
  for (auto& label : damageTexts)
    if (label) label->text = std::to_string(value);
}

}  // namespace progression::ranking
