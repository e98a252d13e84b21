#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Gradient.h"
#include "progression/ranking/RankingRules.h"

namespace engine::ui {
class Image;
class Label;
class ListView;
class Group;
}  // namespace engine::ui
namespace core::controller {
class GameController;
}

namespace progression::ranking {

// A rival's row as the list shows it.
struct LeaderboardData {
  std::string name;
  int rank = 0;
  int points = 0;
  std::string country;  // two-letter code
  float shade = 0;      // 0..1 along the rows' colour ramp
};

// The widgets of the ranking screen, set by the scene.
struct RankingWidgets {
  engine::scene::Ref<engine::scene::Object> panel, playerBar, rvButton, coinsFrom, doubleBubble;
  engine::scene::Ref<engine::ui::Image> bg;  // the dim behind the screen
  // The screen's content, the video offer (button and bubble) and the skip button fade in one by one.
  engine::scene::Ref<engine::ui::Group> group, rvButtonGroup, noThanksGroup;
  // The player bar's face, lower edge and outline take the rank's colours from these, along
  // frac(rank / 1000).
  engine::scene::Ref<engine::ui::Image> barImage;
  engine::ui::Gradient ranksGradientLight, ranksGradientDark, ranksGradientOutline;
  engine::scene::Ref<engine::ui::ListView> list;
  engine::scene::Ref<engine::ui::Label> playerRankText, playerPointsText, damagePointsText, doubledText,
      noThanksText, playerNameText, playerFlagText;
  float viewHeight = 1000;  // design units of the list's viewport
};

// The end-of-level world ranking: after a won round the player climbs one step up a simulated list, the
// level's damage score flies into the ranking points and a video doubles it. Shown once a round at most.
class ScrollerController : public engine::scene::Comp<ScrollerController> {
 public:
  static constexpr const char* kVideoPlacement = "Leaderboard_DoubleScore";

  RankingWidgets ui;
  std::vector<std::string> countries;       // the codes rivals' flags are drawn from
  std::function<std::string()> randomName;  // a rival's nickname
  std::function<void(int coins, engine::scene::Object& from)> coinBurst;
  std::function<void()> confetti;  // when the bar lands on its place
  std::string playerCountry;       // from the device's locale, "US" when unknown

  // Adds the ranking as a post-round step of the controller.
  void Connect(core::controller::GameController& gc);
  // Opens the screen for the level just won; false when it is off or was shown this round.
  bool TryToShow();
  void PlaySequence(int addPoints, int nextRank, bool doubling);
  void ShowRV();
  void OnUserRewarded(bool rewarded);
  // Leaves the screen and goes on with the post-round sequence.
  void Hide();

  const std::vector<LeaderboardData>& Rows() const { return rows_; }
  int ShownRow() const { return shownRow_; }
  bool Shown() const { return shownThisRound_; }

  void Start() override;

 private:
  int Step() const;
  int LevelScore() const;
  void FillRows(const ClimbRows& climb);
  // The list's offset that puts the row's centre at the viewport's centre, as far as the list goes.
  float OffsetFor(float row) const;
  void ScrollTo(float row);
  // Design units from the viewport's centre down to the player's row, with the list scrolled to a row.
  float BarShift(float scrolledTo) const;
  void MoveBar(float shift);  // the bar's place below its own in the layout
  void CountUp(int from, int addPoints, bool doubling);
  void Finale();
  void Entrance();
  void PaintBar(int rank, float seconds, float delay);

  engine::scene::Ref<core::controller::GameController> gc_;
  std::vector<LeaderboardData> rows_;
  std::optional<DoubleOffer> offer_;
  int shownRow_ = 0;
  int playerRow_ = 0;              // the row under the bar once the climb ends
  std::optional<float> barBaseY_;  // the bar's own place, read at the first move
  bool shownThisRound_ = false;
  float bgAlpha_ = -1;  // the dim's own opacity, read at the first showing
};

}  // namespace progression::ranking
