#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/RoundHooks.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "progression/leagues/League.h"
#include "progression/leagues/LeagueRules.h"
#include "progression/leagues/RowMotion.h"

namespace core::save {
struct SaveGame;
}
namespace engine::ui {
class Button;
class Image;
class Label;
class ListView;
class ScrollView;
}  // namespace engine::ui

namespace progression::boosters {
class BoostersManager;
}

namespace progression::leagues {

using ObjectRef = engine::scene::Ref<engine::scene::Object>;
using LabelRef = engine::scene::Ref<engine::ui::Label>;
using ImageRef = engine::scene::Ref<engine::ui::Image>;

// One of the three result cards, filled by Finish.
struct ResultCard {
  ObjectRef root;
  LabelRef finishPos, leagueName;
  ImageRef oldIcon, newIcon;
};

// The league screen's parts; built by the scene, filled here.
struct LeagueWidgets {
  ObjectRef layer;  // the league tab's panel
  ObjectRef table;  // the header and standings, hidden behind the other screens
  engine::scene::Ref<engine::ui::ListView> list;
  engine::scene::Ref<engine::ui::ScrollView> strip;  // the icons of all leagues
  std::vector<ObjectRef> stripIcons, stripLocks;
  LabelRef leagueName, timerRemaining, timerDoubleXP;
  ImageRef leagueIcon;
  ObjectRef btnDoubleXP, boosterRunning;
  ObjectRef tickerUp, tickerDown;  // on the league tab
  ImageRef tabIcon;
  ObjectRef lockedScreen, NAScreen, finishedScreen, infoAbout, infoUnlocked;
  LabelRef lockedMessage, finishedName;
  ImageRef finishedIcon;
  ResultCard promotion, demotion, remain;
  std::vector<LabelRef> topNames, topRewards;  // places 1 to 3 of a promotion
  std::vector<ObjectRef> topRows, topFaces, topFlags;
  // Shows a row's look as the shop draws it: the character `look.face` in `face` and the flag
  // `look.flag` in `flag` (flag 0: none).
  std::function<void(engine::scene::Object& face, engine::scene::Object& flag, FlagFace look)> showLook;
  int badges = 3;  // the top places whose rows carry a badge of their own
  LabelRef reward;
  ObjectRef reward2x;
  LabelRef aboutText, unlockedText;  // take the league's places, length and size as tokens
  LabelRef boosterLength;            // how long the booster on offer runs
};

// The league of the game scene: rows of simulated players over the record, the screen that shows them,
// the end of a league and its reward. Rebuilt at every scene load; the record holds all that outlives it.
// A league's end is noticed at a scene load, and shown only before a fight.
class LeagueManager : public engine::scene::Comp<LeagueManager>, public core::controller::LeagueHooks {
 public:
  static inline engine::scene::Ref<LeagueManager> inst;
  LeagueManager() = default;
  LeagueManager(const LeagueManager&) = delete;

  static constexpr float kUpdateDelay = 0.25f;  // seconds after Init
  float focusAnimDuration = 1, rearrangeAnimDuration = 2, playerScaleWhenMove = 1.1f;

  // Bound by the scene; each may be empty.
  core::save::SaveGame* record = nullptr;
  const LeagueTable* table = nullptr;  // the packaged one when unset
  std::function<std::string()> randomName;
  std::function<std::string()> playerName;
  std::function<bool()> beforeFight;  // the drawing or a menu is up, no fight has started
  std::function<int()> winReward;     // the coins of a win, the promotion's unit
  std::function<void(std::function<void()>, const std::string&, std::function<void()>)> buyWithRV;
  std::function<void()> save;
  int characterCount = 1;  // the shop's characters, which bots' faces are drawn from
  std::function<void()> showLeagueTab;
  std::function<void()> showHome;
  std::function<void(const std::string&)> showLesson;
  // Calls back at once with whether a rewarded video is loaded, and on every change while the
  // subscription lives.
  std::function<engine::scene::Subscription(std::function<void(bool)>)> subscribeVideoLoaded;
  engine::scene::Ref<boosters::BoostersManager> boosters;
  LeagueWidgets ui;
  engine::scene::Event<> OnResult;  // a result card is shown

  // LeagueHooks
  void Init() override;
  bool Unlocked() const override;
  int PointsPerWin() const override;
  bool Boosted() const override;

  const League* league() const { return league_ ? &*league_ : nullptr; }
  bool finished() const { return result_.has_value(); }
  // A result settled but not yet shown; shown at the next opening of the screen.
  bool resultPending() const { return resultPending_; }
  // The flag and face a row shows: the player's own look, a bot's drawn from its name.
  FlagFace LookOf(const LeagueRow& row) const;
  const std::optional<LeagueResult>& result() const { return result_; }

  // The screen: opened with the league tab.
  void Open();
  void Close();
  // The rows as shown, top first, and the shift of row i in rows (animating toward 0).
  const std::vector<LeagueRow>& Shown() const { return shown_; }
  float RowShift(int index) const;
  // The rearrangement of shown row `index` and the seconds since it began; empty when none runs.
  std::optional<RowMotion> MotionOf(int index) const;
  float MotionTime() const { return shiftTime_; }
  int DemotePos() const;
  int PromotePos() const;
  void DoubleRewardRV();
  // The promotion's double-reward button takes taps exactly while a video is loaded.
  void OnRewardedVideoLoaded(bool loaded);
  void CloseResult();
  void BoosterForRV();
  void ShowInformationScreen(bool shown);
  void SetPlayerName(const std::string& name);
  std::string FormatRemainingTime() const;
  engine::time::DateTime EstimatePlayerOvertakeTime() const;

  // Testers' tools. The skip moves this scene's league clock only: the next scene load runs on the real
  // time again. Skips the whole hours of `hoursText`; false, with `error` set, for any other text.
  bool TimeSkip(std::string_view hoursText, std::string* error = nullptr);
  // Adds points to the player's row and record; the next save keeps them.
  void AddPlayerScore(int score);
  int timeSkip() const { return timeSkip_; }  // seconds ahead of the real clock

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  engine::time::DateTime Now() const;
  void UpdateInfo();
  void Finish(int pos);
  void ShowResult();
  // The pending result's card `delay` seconds from now, if the screen is still open before a fight.
  void ScheduleResult(float delay);
  void FillTexts();
  FlagFace LookIn(const LeagueRow& row, int leagueIndex) const;  // as drawn in that league
  void CountReward(int from, int to);
  void ShowFinishedScreen();
  void ShowScreens();
  void Lay(bool animate);
  void FocusOnPlayer(bool animate);
  void FillStrip();
  void UpdateTab();
  void RegisterWatches();
  void Rearrange();

  int timeSkip_ = 0;  // seconds added to now by the testers' skip; 0 in play
  std::optional<League> league_;
  std::optional<LeagueResult> result_;
  bool resultPending_ = false;
  bool restored_ = false;  // the pending result came from the record: its table is gone
  int resultCall_ = 0;     // counts scheduled cards; only the latest shows
  bool rewardDoubling_ = false;
  std::vector<LeagueRow> shown_;
  std::vector<float> shiftFrom_;     // by shown index, in rows
  float shiftTime_ = -1;             // seconds into the rearrangement; negative when none runs
  engine::tween::Tween shiftClock_;  // drives shiftTime_
  bool videoLoaded_ = true;
  bool focusPending_ = false;  // the list waits for its first layout to show the player's row
  std::vector<engine::base::Watch::Handle> watches_;
};

}  // namespace progression::leagues
