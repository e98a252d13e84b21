/*
 * Shows one leaderboard row from a stored model and animates changes to it. Setting a model writes
 * all assigned widgets at once, while the rank and colour animations store the final value first
 * and let the widget catch up. Rank, colour and position tweens have separate targets, so one can
 * be stopped without the others.
 */
#include "progression/leaderboard/LeaderboardItemView.h"

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace progression::leaderboard {

using engine::scene::Ref;
using engine::tween::Tweens;

void LeaderboardItemView::SetModel(const LeaderboardItemModel& model) {
  model_ = model;
  if (background) background->color = model.LeagueColor;
  if (playerName) playerName->text = model.Name;
  if (flag) flag->text = model.Flag;
  if (score) score->text = std::to_string(model.Score);
  ShowRank(model.Rank);
}

float LeaderboardItemView::Height() const {
  const auto* rect = object().Get<engine::ui::Rect>();
  return rect ? rect->size.y : 0;
}

void LeaderboardItemView::ShowRank(int value) {
  if (rank) rank->text = "#" + std::to_string(value);
}

void LeaderboardItemView::AnimateRankTo(int toRank, float seconds) {
  auto& tweens = Tweens::Of(scene());
  // Drops a count still running, or two tweens would write the same label.
  tweens.Kill(*this);
  // Starts from the stored rank, not the number on display: a count from 50 to 10 cut short by a
  // new target of 5 goes on from 10.
  const int from = model_.Rank;
  model_.Rank = toRank;
  tweens
      .Number(static_cast<float>(from), static_cast<float>(toRank), seconds,
              [self = Ref<LeaderboardItemView>(this)](float v) {
                if (self) self->ShowRank(static_cast<int>(std::lround(v)));
              })
      .SetTarget(*this);
}

void LeaderboardItemView::IncrementStar() {
  ++model_.Score;
  if (score) score->text = std::to_string(model_.Score);
}

void LeaderboardItemView::AnimateColorTo(engine::ui::Color color, float seconds) {
  model_.LeagueColor = color;
  if (!background) return;
  Ref<engine::ui::Image> image = background;
  // Over 2 seconds this waits 1.8 and blends for 0.2.
  Tweens::Of(scene())
      .Color([image] { return image ? image->color : glm::vec4(0); },
             [image](glm::vec4 c) {
               if (image) image->color = c;
             },
             color, seconds * 0.1f)
      .SetDelay(seconds * 0.9f)
      .SetTarget(*background);  // not the row's: a rank count must not stop it
}

void LeaderboardItemView::AnimatePositionYTo(float y, float seconds) {
  auto* rect = object().Get<engine::ui::Rect>();
  if (!rect) return;
  auto& tweens = Tweens::Of(scene());
  // Stops only an earlier slide; the new one starts from wherever that left the row.
  tweens.Kill(*rect);
  Ref<engine::ui::Rect> ref(rect);
  tweens
      .FromTo<float>(
          [ref](float v) {
            if (ref) ref->position.y = v;
          },
          rect->position.y, y, seconds)
      .SetEase(engine::tween::Ease::outExpo)
      .SetTarget(*rect);
}

}  // namespace progression::leaderboard
