/*
 * Plays the player's climb up the global leaderboard. Play resets the state of the run, fills the
 * rows and schedules two delayed steps, the scroll and the continue button. Start and end ranks
 * and scores must be set before Play, since the rows and the climb both read them. The list and
 * the player's own row move in separate tweens of equal length, and the gained stars start landing
 * when that time is up.
 */
#include "progression/leaderboard/LeaderboardView.h"

#include <algorithm>
#include <cmath>

#include "core/services/OrvanePellix.h"
#include "engine/base/Watch.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "progression/leaderboard/GameOverScreenController.h"
#include "progression/leaderboard/LeaderboardItemView.h"

namespace progression::leaderboard {

using core::services::OrvanePellix;
using engine::scene::Ref;
using engine::tween::Tweens;

namespace {
// Read-outs for test tools, once per run; kept to the end of the process.
void RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;
  if (!watches.empty()) return;
  // Finds the row anew at each read, so the watches aren't tied to one scene's view; with no view
  // or row they read 0.
  auto own = [] {
    auto* view = LeaderboardView::inst.Get();
    return view ? view->playerLeaderboardItem.Get() : nullptr;
  };
  watches.push_back(Watch::Number("leaderboard.active", [] {
    auto* view = LeaderboardView::inst.Get();
    return view && view->object().ActiveInHierarchy();
  }));
  watches.push_back(Watch::Number("leaderboard.rank", [own] { return own() ? own()->model().Rank : 0; }));
  watches.push_back(Watch::Number("leaderboard.stars", [own] { return own() ? own()->model().Score : 0; }));
}

void SetInteractable(const Ref<engine::scene::Object>& o, bool on) {
  if (!o) return;
  if (auto* control = o->Get<engine::ui::Control>()) control->interactable = on;
}
}  // namespace

void LeaderboardView::Awake() {
  RegisterWatches();
  if (!inst) inst = Ref<LeaderboardView>(this);
}

void LeaderboardView::Start() {
  if (auto* screens = gameOverScreenController.Get())
    Listen(screens->LocalLeaderboardFinished, [self = Ref<LeaderboardView>(this)] {
      if (self) self->OnLocalLeaderboardFinished();
    });
}

// Scores never rise down the list, before the climb or after it: rows above the end rank beat the
// player's new score, the rows it overtakes lie between its old and new scores, and the rows below its old
// rank stay under the old score.
LeaderboardItemModel LeaderboardView::CellModel(int index) const {
  // For ranks 50 to 20 and scores 10 to 13, rows 0 to 19 show 14, rows 20 to 49 show 12 and the
  // rest show 9. The clamp matters when the score doesn't change: 10 to 10 gives the middle rows
  // 10, not 9.
  const int top = std::min(playerRankStart, playerRankEnd);
  const int bottom = std::max(playerRankStart, playerRankEnd);
  LeaderboardItemModel model;
  model.Rank = index + 1;
  if (index < top)
    model.Score = playerScoreEnd + 1;
  else if (index < bottom)
    model.Score = std::clamp(playerScoreEnd - 1, std::min(playerScoreStart, playerScoreEnd),
                             std::max(playerScoreStart, playerScoreEnd));
  else
    model.Score = std::min(playerScoreStart, playerScoreEnd) - 1;
  // A player score of 0 would put the lower rows at -1.
  model.Score = std::max(0, model.Score);
  // Runs last, so it can also replace the rank and score set above.
  if (decorate) decorate(model, index);
  return model;
}

void LeaderboardView::BindCell(LeaderboardItemView& row, int index) const { row.SetModel(CellModel(index)); }

void LeaderboardView::Play() {
  if (isPlaying) return;
  isPlaying = true;
  Show.Raise();
  if (!initialized) {
    initialized = true;
    // Taken before the first climb moves the row; it is the fallback height in PlayerRowY.
    if (auto* row = playerLeaderboardItem.Get())
      if (auto* rect = row->object().Get<engine::ui::Rect>()) playerRankPositionYDefault = rect->position.y;
    isAppOpened = true;
  }
  // Must come before the scroll, as RowOffset counts this padding.
  if (auto* list = scroller.Get()) list->paddingTop = static_cast<float>(static_cast<int>(list->itemHeight));
  canContinue = false;
  isLocalLeaderboardFinishedPoll = false;
  SetInteractable(rvButton, true);
  rvsWatched = 0;
  if (auto* row = playerLeaderboardItem.Get())
    row->SetModel({.Rank = playerRankStart + 1, .Score = playerScoreStart});
  if (auto* list = scroller.Get()) {
    list->itemCount = kCells;
    list->Refresh();
  }
  // With the default delays the climb runs from second 1 to second 3, and the continue button
  // appears at second 2, during the climb.
  auto& tweens = Tweens::Of(scene());
  tweens.DelayedCall(*this, screenMoveDelay, [self = Ref<LeaderboardView>(this)] {
    if (self) self->ScrollToRank();
  });
  tweens.DelayedCall(*this, showContinueButtonDelay, [self = Ref<LeaderboardView>(this)] {
    if (!self) return;
    self->canContinue = true;
    if (self->continueButton) self->continueButton->SetActive(true);
  });
  if (continueButton) continueButton->SetActive(false);
}

float LeaderboardView::RowOffset(int index) const {
  const auto* list = scroller.Get();
  if (!list) return 0;
  const auto* rect = list->object().Get<engine::ui::Rect>();
  const float view = rect ? rect->size.y : 0;
  const float pitch = list->itemHeight + list->spacing;
  // With rows of 100, spacing 10, padding 100 and a view of 1000, the end is 10090. Row 20 has its
  // centre at 2350 and gets offset 1850; row 0 would get -350 and is held at 0; row 99 would get
  // 10540 and is held at 10090.
  const float end =
      std::max(0.0f, list->paddingTop + static_cast<float>(kCells) * pitch - list->spacing - view);
  const float centre = list->paddingTop + static_cast<float>(index) * pitch + list->itemHeight / 2;
  return std::clamp(centre - view / 2, 0.0f, end);
}

// Ranks outside the table, or an empty table, use the row's recorded starting height.
float LeaderboardView::PlayerRowY(int rank) const {
  return rank >= 0 && rank < static_cast<int>(playerRankPositionY.size())
             ? playerRankPositionY[static_cast<size_t>(rank)]
             : playerRankPositionYDefault;
}

void LeaderboardView::ScrollToRank() {
  const float seconds = leaderboardAnimationDuration;
  auto* list = scroller.Get();
  // The confetti hangs on this tween's completion, so an unchanged rank brings neither scroll nor
  // confetti; the row's own animations below still run.
  if (list && playerRankEnd != playerRankStart) {
    Ref<engine::ui::ListView> ref(list);
    Tweens::Of(scene())
        .FromTo<float>(
            [ref](float y) {
              if (ref) ref->SetOffset({0, y});
            },
            list->offset().y, RowOffset(playerRankEnd), seconds)
        .SetEase(engine::tween::Ease::outExpo)
        .SetTarget(*list)
        .OnComplete([self = Ref<LeaderboardView>(this)] {
          if (self && self->confetti) self->confetti();
        });
  }
  if (auto* row = playerLeaderboardItem.Get()) {
    row->AnimatePositionYTo(PlayerRowY(playerRankEnd), seconds);
    row->AnimateRankTo(playerRankEnd + 1, seconds);
  }
  // Three gained stars land 2, 2.15 and 2.3 seconds after this call with the default timings. An
  // equal or lower end score adds none.
  for (int k = 0; k < playerScoreEnd - playerScoreStart; ++k)
    Tweens::Of(scene()).DelayedCall(*this, seconds + starSpawnInterval * static_cast<float>(k),
                                    [row = playerLeaderboardItem] {
                                      if (row) row->IncrementStar();
                                    });
}

void LeaderboardView::UpdateScoreAndRank(int starsFromLocalLeaderboard) {
  // Also the number of stars a watched video adds in OnRvClicked.
  starsAttainedCount = starsFromLocalLeaderboard;
  if (rvStarCountText) rvStarCountText->text = std::to_string(starsAttainedCount);
}

void LeaderboardView::ShowRvOrFs(const std::function<void(bool)>& result, const std::string& id) {
  if (OrvanePellix::IsRewardedVideoAvailable()) {
    OrvanePellix::ShowRewardedVideo([result](bool earned) { result(earned); }, id);
  } else if (OrvanePellix::IsInterstitialAvailable()) {
    // The interstitial's own outcome is ignored: once it reports back, the reward counts as
    // earned.
    OrvanePellix::ShowInterstitial([result](bool) { result(true); }, true, id);
  }
}

void LeaderboardView::OnRvClicked() {
  RvUse.Raise();
  // Disabled before the video is requested, so a second tap can't ask for another.
  SetInteractable(rvButton, false);
  ShowRvOrFs(
      [self = Ref<LeaderboardView>(this)](bool earned) {
        // The view may be gone when the video ends; an unearned video adds no stars.
        if (!self || !earned) return;
        ++self->rvsWatched;
        // The video doubles the stars of this level.
        for (int i = 0; i < self->starsAttainedCount; ++i)
          if (auto* row = self->playerLeaderboardItem.Get()) row->IncrementStar();
      },
      "Leaderboard_DoubleStars_RV");
}

void LeaderboardView::OnContinueClicked() {
  // Taps before the button's delay has passed are ignored, and clearing the flag ahead of the
  // callback lets repeated taps continue only once.
  if (!canContinue) return;
  canContinue = false;
  if (onContinue) onContinue();
}

void LeaderboardView::OnLocalLeaderboardFinished() { isLocalLeaderboardFinishedPoll = true; }

}  // namespace progression::leaderboard
