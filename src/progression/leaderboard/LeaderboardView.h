#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"
#include "progression/leaderboard/LeaderboardItemModel.h"
#include "progression/leaderboard/LeaderboardRankConfigModel.h"

namespace engine::ui {
class Label;
class ListView;
}  // namespace engine::ui

namespace progression::leaderboard {

class GameOverScreenController;
class LeaderboardItemView;

// The global leaderboard: a hundred rows and the player's own row, which slides from a start rank to an
// end rank, with a video offer and a continue button. Ranks are 0-based here and shown plus one. A view
// plays once per scene.
class LeaderboardView : public engine::scene::Comp<LeaderboardView> {
 public:
  static constexpr int kCells = 100;
  static inline engine::scene::Ref<LeaderboardView> inst;
  static inline bool isAppOpened = false;  // set at the first Play of the run

  engine::scene::Event<> Show, RvUse;

  float screenMoveDuration = 1, screenMoveDelay = 1, showRvDelay = 0.5f, showContinueButtonDelay = 2;
  float leaderboardAnimationDuration = 2;  // seconds of the climb
  float starSpawnInterval = 0.15f;         // seconds between the level's stars landing on the player's row
  int leagueInterval = 100;
  std::vector<float> playerRankPositionY;  // the player row's height per end rank, design units
  std::vector<engine::ui::Color> leagueColors;
  LeaderboardRankConfigModel* leaderboardRankConfigModel = nullptr;

  engine::scene::Ref<engine::scene::Object> continueButton, rvButton;
  engine::scene::Ref<engine::ui::ListView> scroller;
  engine::scene::Ref<LeaderboardItemView> playerLeaderboardItem;
  engine::scene::Ref<engine::ui::Label> rvStarCountText;
  engine::scene::Ref<GameOverScreenController> gameOverScreenController;
  // Fills a row's name, flag and colour from its index; bound by the scene.
  std::function<void(LeaderboardItemModel&, int index)> decorate;
  std::function<void()> confetti;    // plays when the climb ends
  std::function<void()> onContinue;  // what continuing leads to
  std::function<void()> open;        // sets the ranks from the player's progress, shows and plays

  float playerRankPositionYDefault = 0;
  bool canContinue = false, isLocalLeaderboardFinishedPoll = false;
  int starsAttainedCount = 0;
  int playerRankStart = 0, playerRankEnd = 0, playerScoreStart = 0, playerScoreEnd = 0;
  int rvsWatched = 0, maxSequentialRvs = 3;
  bool initialized = false, isPlaying = false;

  void Play();
  void ScrollToRank();
  void UpdateScoreAndRank(int starsFromLocalLeaderboard);
  // A rewarded video, else an interstitial; `result` hears the outcome, and nothing when neither is ready.
  static void ShowRvOrFs(const std::function<void(bool)>& result, const std::string& id);
  void OnRvClicked();
  void OnContinueClicked();
  void OnLocalLeaderboardFinished();

  int GetNumberOfCells() const { return kCells; }
  // Row `index`'s rank and stars: one star above the player's end score for rows above the pivot, one
  // below for the others, never below 0.
  LeaderboardItemModel CellModel(int index) const;
  void BindCell(LeaderboardItemView& row, int index) const;
  // The list's offset that puts row `index`'s centre at the view's centre, padding and spacing counted,
  // within the list's ends; design units.
  float RowOffset(int index) const;

  void Awake() override;
  void Start() override;

 private:
  float PlayerRowY(int rank) const;
};

}  // namespace progression::leaderboard
