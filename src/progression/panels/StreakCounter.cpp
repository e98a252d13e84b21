/*
 * Keeps its own copy of the saved win streak, because the saved one is gone by the time a loss is
 * reported. Loading and wins refresh the copy; a loss uses it for the best streak and for the
 * countdown, then zeroes it. In both result handlers the record is updated before the feature
 * check, so switching the display off does not stop the bookkeeping.
 */
#include "progression/panels/StreakCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/ui/UIManager.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "progression/panels/PlayerStats.h"

namespace progression::panels {

using core::controller::GameController;

namespace {
void Show(const engine::scene::Ref<engine::scene::Object>& o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Write(const engine::scene::Ref<engine::ui::Label>& label, int value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

bool StreakCounter::Enabled() { return core::controller::Flags().StreakEnabled; }

// Sets gc_ before listening, since each handler returns at once without it.
void StreakCounter::Connect(GameController& gc) {
  gc_ = engine::scene::Ref<GameController>(gc);
  Show(winStreakObject, false);
  Show(loseStreakObject, false);
  Listen(gc.OnDataLoaded, [this] { OnDataLoaded(); });
  Listen(gc.OnWin, [this] { OnWin(); });
  Listen(gc.OnLose, [this] { OnLose(); });
}

void StreakCounter::OnDataLoaded() {
  if (!gc_) return;
  // Seeds the copy, so a loss in the first round after loading still knows its streak: with 4
  // saved, OnLose counts down from 4.
  winStreak_ = gc_->data().winStreak;
  Write(winStreakText, winStreak_);
  Write(bestStreakText, gc_->data().bestStreak);
}

void StreakCounter::OnWin() {
  if (!gc_) return;
  auto& record = gc_->data();
  RecordBestStreak(record);
  // Copied before the feature check, because OnLose needs it even while nothing is shown.
  winStreak_ = record.winStreak;
  if (!Enabled()) return;
  auto& shell = core::ui::UIManager::inst;
  if (winStreakObject && rankUpLayer && shell && shell->RankUp())
    winStreakObject->SetParent(rankUpLayer.Get(), false);
  Show(winStreakObject, true);
  Write(winStreakText, record.winStreak);
  Write(bestStreakText, record.bestStreak);
}

void StreakCounter::OnLose() {
  if (!gc_) return;
  auto& record = gc_->data();
  // The controller has already cleared the record's streak; the one shown is the one lost.
  record.bestStreak = std::max(record.bestStreak, winStreak_);
  RecordBestStreak(record);
  const int lost = winStreak_;
  winStreak_ = 0;
  record.winStreak = 0;
  // A loss with no streak behind it shows nothing. The record must be settled above this return.
  if (!Enabled() || lost <= 0 || !loseStreakObject || !loseStreakText) return;
  Show(loseStreakObject, true);
  Write(loseStreakText, lost);
  auto& tweens = engine::tween::Tweens::Of(scene());
  tweens.DelayedCall(*this, kPunchDelay, [label = loseStreakText] {
    if (auto* rect = label ? label->object().Get<engine::ui::Rect>() : nullptr)
      engine::ui::PunchZoom(*rect, 1.5f, kPunchTime, {.vibrato = 10, .elasticity = 1});
  });
  // The punch ends at 1.5 + 0.25 = 1.75 seconds, so the count starts after it and reaches 0 at
  // 2.25 + 0.5 = 2.75. The lost streak is captured by value because winStreak_ is already 0.
  tweens.DelayedCall(*this, kCountDelay, [this, lost] {
    engine::tween::Tweens::Of(scene()).Number(
        static_cast<float>(lost), 0.0f, kCountTime, [label = loseStreakText](float v) {
          // Rounds to the nearest whole number: 2.6 reads 3, 2.4 reads 2.
          if (label) label->text = std::to_string(static_cast<int>(std::lround(v)));
        });
  });
}

}  // namespace progression::panels
