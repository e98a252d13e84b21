#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"
#include "progression/leaderboard/LeaderboardItemModel.h"

namespace engine::ui {
class Image;
class Label;
class Rect;
}  // namespace engine::ui

namespace progression::leaderboard {

// One row of the global leaderboard on screen: its backing, name, flag, stars and rank.
class LeaderboardItemView : public engine::scene::Comp<LeaderboardItemView> {
 public:
  engine::scene::Ref<engine::ui::Image> background;
  engine::scene::Ref<engine::ui::Label> playerName, flag, score, rank;

  const LeaderboardItemModel& model() const { return model_; }
  void SetModel(const LeaderboardItemModel& model);
  float Height() const;

  // The model takes the rank at once; the label counts to it over `seconds`.
  void AnimateRankTo(int toRank, float seconds);
  void IncrementStar();
  // The backing turns in the last tenth of `seconds`.
  void AnimateColorTo(engine::ui::Color color, float seconds);
  // Design units from the top of the parent, exponential ease-out.
  void AnimatePositionYTo(float y, float seconds);

 private:
  void ShowRank(int value);
  LeaderboardItemModel model_;
};

}  // namespace progression::leaderboard
