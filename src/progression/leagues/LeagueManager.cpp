/*
 * Ties the league's rules to a scene: it builds the league from the save record, shows its table
 * and decides when its end may be seen. Init prepares the rows and brings back an unseen result; a
 * delayed status check then settles a league whose time is up, and a scheduled call shows the
 * result card once the panel is open. One settled result is held for the rest of the scene and
 * stops further score updates. Moving rows share one animation clock, started when a new order is
 * laid out and read by the row and focus calculations.
 */
#include "progression/leagues/LeagueManager.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "core/save/SaveGame.h"
#include "core/services/AnalyticsController.h"
#include "engine/base/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"
#include "progression/boosters/BoostersManager.h"
#include "progression/leagues/LeagueRules.h"

namespace progression::leagues {

namespace {
using engine::base::Log;
using engine::scene::Object;
using engine::time::Clock;
using engine::time::DateTime;
constexpr float kRewardCountTime = 4;  // seconds

// An unset reference is skipped, here and in the two setters below, so callers need no checks for
// widgets a scene doesn't bind.
void SetActive(const ObjectRef& o, bool active) {
  if (o) o->SetActive(active);
}
void Text(const LabelRef& label, std::string text) {
  if (label) label->text = std::move(text);
}
std::string Tr(std::string_view key, const engine::ui::Tokens& tokens = {}) {
  return engine::ui::Localization::Get().Text(key, tokens);
}
void Icon(const ImageRef& image, const std::string& path) {
  if (image) image->texture = path;
}
core::services::AnalyticsController& Analytics() { return core::services::AnalyticsController::Instance(); }
}  // namespace

void LeagueManager::Awake() {
  // The first manager to wake keeps the slot; a later one leaves it alone.
  if (!inst) inst = engine::scene::Ref<LeagueManager>(this);
  RegisterWatches();
}

void LeagueManager::OnDestroy() {
  // Clears the slot only if it is this object's, so the end of a second manager doesn't remove the
  // first.
  if (inst.Get() == this) inst.Reset();
}

void LeagueManager::RegisterWatches() {
  using engine::base::Watch;
  // The readers hold a reference and test it, giving 0 when it is empty instead of touching a
  // manager that is gone.
  auto self = engine::scene::Ref<LeagueManager>(this);
  watches_.push_back(
      Watch::Number("league.unlocked", [self] { return self && self->Unlocked() ? 1.0 : 0.0; }));
  watches_.push_back(
      Watch::Number("league.finished", [self] { return self && self->finished() ? 1.0 : 0.0; }));
  watches_.push_back(
      Watch::Number("league.resultPending", [self] { return self && self->resultPending_ ? 1.0 : 0.0; }));
  watches_.push_back(Watch::Number("league.rewardDoubled", [self] {
    return self && self->result_ && self->result_->doubled ? 1.0 : 0.0;
  }));
  watches_.push_back(Watch::Number("league.direction", [self] {
    return self && self->result_ ? static_cast<double>(self->result_->direction) : 0.0;
  }));
  watches_.push_back(
      Watch::Number("league.timeSkip", [self] { return self ? static_cast<double>(self->timeSkip_) : 0.0; }));
  // Counts from 1. Without a player row the index is -1, so the watch shows 0, the same as with no
  // league.
  watches_.push_back(Watch::Number("league.place", [self] {
    return self && self->league_ ? static_cast<double>(self->league_->PlayerIndex() + 1) : 0.0;
  }));
}

// The league's clock with the testers' skip added. Finish takes Clock::Now() directly instead.
DateTime LeagueManager::Now() const { return Clock::Now().AddSeconds(timeSkip_); }

bool LeagueManager::Unlocked() const { return league_ && league_->IsUnlocked(); }

bool LeagueManager::Boosted() const {
  return boosters && boosters->IsBoosterActive(boosters::BoostersManager::kXp);
}

int LeagueManager::PointsPerWin() const { return league_ ? league_->PointsPerWin(Boosted()) : 0; }

int LeagueManager::PromotePos() const { return league_ ? league_->PromotePos() : 0; }
int LeagueManager::DemotePos() const { return league_ ? league_->DemotePos() : 0; }

// The record and callbacks have to be set before this runs. The league is built even when locked,
// because the screens and texts read its settings; rows, result and timers need an open one.
void LeagueManager::Init() {
  if (!record) {
    Log::Error("LeagueManager: no record; the league stays closed");
    return;
  }
  league_.emplace(*record, table ? *table : LeagueTable::Packaged(), LeagueSettings::FromFeatures());
  SetActive(ui.promotion.root, false);
  SetActive(ui.demotion.root, false);
  SetActive(ui.remain.root, false);
  ShowScreens();
  if (!league_->settings().enabled || !league_->IsUnlocked()) return;
  // Comes before FillRows, which computes the bots' scores from the start time and target settled
  // here. True is returned for a first league only, so the unlock is reported once per record.
  if (league_->StartIfFirst(Now())) {
    Log::Info("League First initialization");
    Analytics().LeagueUnlocked(league_->settings().unlockAtLevel);
    if (save) save();
  }
  league_->FillRows(randomName, Now());
  SetPlayerName(playerName ? playerName() : std::string());
  // Gives Lay a first set of rows to compare against.
  shown_ = league_->rows();
  if (record->leagueOutcome) {  // settled in an earlier scene or run, never shown
    result_ = FromOutcome(*record->leagueOutcome);
    const int last = static_cast<int>(league_->table().leagues.size()) - 1;
    // The stored indexes may come from a longer table, and ShowResult uses them without a check.
    // With 5 leagues, a saved 7 becomes 4.
    result_->oldIndex = std::clamp(result_->oldIndex, 0, last);
    result_->newIndex = std::clamp(result_->newIndex, 0, last);
    // restored_ records that the rows just filled belong to the new league, not to the one the
    // result is about; Open and LookOf depend on it.
    resultPending_ = restored_ = true;
  }
  FillStrip();
  FillTexts();
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, kUpdateDelay, [this] { UpdateInfo(); });
  if (subscribeVideoLoaded)
    Own(subscribeVideoLoaded([self = engine::scene::Ref<LeagueManager>(this)](bool loaded) {
      if (self) self->OnRewardedVideoLoaded(loaded);
    }));
}

void LeagueManager::OnRewardedVideoLoaded(bool loaded) {
  // Remembered even if the button is hidden, so that ShowResult can apply the latest state when it
  // reveals it.
  videoLoaded_ = loaded;
  if (auto* button = ui.reward2x ? ui.reward2x->Get<engine::ui::Button>() : nullptr)
    button->interactable = loaded;
  // Faded while no video is ready, so an idle button does not look like one to tap.
  if (auto* fade = ui.reward2x ? ui.reward2x->Get<engine::ui::Group>() : nullptr)
    fade->alpha = loaded ? 1 : 0.5f;
}

void LeagueManager::SetPlayerName(const std::string& name) {
  if (league_) league_->SetPlayerName(name);
}

// Runs after Init's delay and after each tester change. It may end the league, so it leaves rows
// sorted for Finish to take its top three from.
void LeagueManager::UpdateInfo() {
  if (!Unlocked()) return;
  League& l = *league_;
  // First the bots as they stood at the last opening, then as they are now. Both passes use the
  // player's current score, so the difference shows how the bots moved.
  l.Refresh(record->lastTimeLeagueOpened);
  l.Sort();
  const int before = l.PlayerIndex();
  l.Refresh(Now());
  l.Sort();
  const int pos = l.PlayerIndex();
  // Positive when the player has climbed: from index 6 to 4 logs as 4(+2). A negative number
  // prints its own minus sign.
  const int delta = before - pos;
  SetActive(ui.tickerDown, pos >= l.DemotePos());
  SetActive(ui.tickerUp, pos < l.PromotePos());
  const double remaining = l.RemainingSeconds(Now());
  Log::Info("Update league status. Player's position: {}({}{}). Time remaining: {}", pos,
            delta >= 0 ? "+" : "", delta, FormatTime(remaining));
  // With no callback set, any moment counts as calm.
  const bool calm = !beforeFight || beforeFight();
  if (remaining <= 0 && !result_) {  // a league ends once a scene, however often the testers skip
    // The end waits for a moment before a fight: never shown over one, noticed at the next load.
    if (!calm) {
      Log::Info("League finished during a fight; the result waits for the next round");
    } else {
      Log::Info("League finished");
      Finish(pos);
    }
  }
  // A result not yet seen, just settled or kept from before, takes the player to the league.
  if (resultPending_ && calm) {
    if (showLeagueTab) showLeagueTab();
    // The pending flag stays set until the card really shows, so a call that finds the panel
    // closed loses nothing: Open schedules another.
    ScheduleResult(2 * rearrangeAnimDuration);
  }
  if (record->lastTimeLeagueOpened == DateTime::Min() && record->gamesWin == l.settings().unlockAtLevel) {
    Log::Info("League have been unlocked");
    SetActive(ui.infoUnlocked, true);
  }
  UpdateTab();
}

void LeagueManager::UpdateTab() {
  if (!league_) return;
  // Reads the league from the record, so right after a finish the tab already carries the new
  // league's icon.
  Icon(ui.tabIcon, league_->CurrLeague().iconSmall);
}

// Expects an unlocked league with sorted rows, and pos as the player's index in them. Without a
// winReward callback the reward is worked out from 0.
void LeagueManager::Finish(int pos) {
  League& l = *league_;
  const int d = winReward ? winReward() : 0;
  // The next league starts on the real clock, so that it runs its full length after a skip.
  result_ = l.Finish(pos, d, Clock::Now());
  // Settled but not yet seen: ShowResult clears this, and until then UpdateInfo and Open keep
  // scheduling the card.
  resultPending_ = true;
  SetActive(ui.tickerUp, false);
  SetActive(ui.tickerDown, false);
  const LeagueResult& r = *result_;
  // The reward stays 0 unless the player was promoted, so other endings report no claim.
  if (r.reward > 0) {
    Analytics().LeagueRewardClaimed(r.newIndex, r.pos, r.reward, "base");
    Log::Info("reward for promotion at place {} is ${}", r.pos + 1, r.reward);
  }
  Analytics().LeagueFinished(r.newIndex, r.direction, r.playerScore, r.pos);
  if (save) save();  // the new league and the held reward survive a restart from here on
}

void LeagueManager::ScheduleResult(float delay) {
  // Each call outdates the ones before it. If calls 1 and 2 are both waiting, call 1 finds
  // resultCall_ at 2 and does nothing, so the card opens once.
  const int call = ++resultCall_;
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, delay, [this, call] {
    const bool open = ui.layer && ui.layer->ActiveInHierarchy();
    if (call == resultCall_ && resultPending_ && open && (!beforeFight || beforeFight())) ShowResult();
  });
}

FlagFace LeagueManager::LookOf(const LeagueRow& row) const {
  // The rows shown are the ended league's until the next load.
  int shownLeague = league_ ? league_->CurrLeagueIndex() : 0;
  // In the scene where the league ended, the record already names the next one, so the old index
  // is taken from the result. After a restore the rows are the current league's.
  if (result_ && !restored_) shownLeague = result_->oldIndex;
  return LookIn(row, shownLeague);
}

// The player's look comes from the record. A bot's is derived from its name and whether this is
// the lowest league, so the same row needs the same league index to look the same.
FlagFace LeagueManager::LookIn(const LeagueRow& row, int leagueIndex) const {
  if (row.isPlayer) return record ? FlagFace{record->currFlag, record->currChar} : FlagFace{};
  return GetFlagFaceByName(row.name, leagueIndex == 0, characterCount);
}

void LeagueManager::FillTexts() {
  if (!league_) return;
  const int top = league_->PromotePos();
  if (auto* about = ui.aboutText.Get()) {
    // When no place leads upwards, the text about promotion is replaced by the one for the top.
    about->key = top > 0 ? "leagues.about" : "leagues.aboutTop";
    about->tokens = {{"top", std::to_string(top)},
                     {"days", Tr("common.days", {{"days", std::to_string(league_->settings().daysLong)}})}};
  }
  if (auto* open = ui.unlockedText.Get())
    open->tokens = {{"rivals", std::to_string(league_->settings().playersAmount)}};
  auto* kind = boosters ? boosters->GetBoosterData(boosters::BoosterTypes::xp2x15min) : nullptr;
  Text(ui.boosterLength, kind ? FormatTime(kind->duration) : std::string());
}

void LeagueManager::ShowResult() {
  if (!result_ || !league_) return;
  // Cleared and saved before anything is drawn, so a restart while the card is open doesn't show
  // it again. result_ itself stays, as doubling the reward and the finished screen still need it.
  resultPending_ = false;
  if (record && record->leagueOutcome) {
    record->leagueOutcome.reset();  // seen
    if (save) save();
  }
  const LeagueResult& r = *result_;
  const auto& leagues = league_->table().leagues;
  const LeagueInfo& oldL = leagues[static_cast<size_t>(r.oldIndex)];
  const LeagueInfo& newL = leagues[static_cast<size_t>(r.newIndex)];
  // The three cards share one layout, so the texts and icons below are filled the same way for
  // each.
  ResultCard& card = r.direction > 0 ? ui.promotion : r.direction < 0 ? ui.demotion : ui.remain;
  Text(card.finishPos, Tr("leagues.finished", {{"place", std::to_string(r.pos + 1)}}));
  Text(card.leagueName, newL.LocalizedName());
  if (card.leagueName) card.leagueName->color = newL.fontColor;
  Icon(card.oldIcon, oldL.icon);
  Icon(card.newIcon, newL.icon);
  if (r.direction > 0) {
    // Works back from the player's reward to one share, the first three places being worth 5, 4
    // and 3 shares and lower ones 2. Second place (pos 1) with 80 coins gives 80 / 4 = 20, so the
    // rows show 100, 80 and 60.
    const int d = r.pos < 3 ? r.reward / (5 - r.pos) : r.reward / 2;
    for (size_t i = 0; i < ui.topRows.size(); ++i) {
      // A table with fewer than three rows hides the spare lines.
      const bool has = i < r.top.size();
      SetActive(ui.topRows[i], has);
      if (!has) continue;
      const LeagueRow& row = r.top[i];
      Text(ui.topNames[i], row.isPlayer ? Tr("common.you") : row.name);
      if (ui.topNames[i])
        ui.topNames[i]->color = row.isPlayer ? engine::ui::Hex(0x4CC93F) : engine::ui::Hex(0x1C2541);
      Text(ui.topRewards[i], std::to_string((5 - static_cast<int>(i)) * d));
      Object* face = i < ui.topFaces.size() ? ui.topFaces[i].Get() : nullptr;
      Object* flag = i < ui.topFlags.size() ? ui.topFlags[i].Get() : nullptr;
      // Uses the ended league's index, because these rows played there.
      if (face && flag && ui.showLook) ui.showLook(*face, *flag, LookIn(row, r.oldIndex));
    }
    Text(ui.reward, "0");
    // A restored result that was already doubled counts straight to the full sum, 100 for a reward
    // of 50, and offers no second doubling.
    const int shown = r.doubled ? 2 * r.reward : r.reward;
    CountReward(0, shown);
    SetActive(ui.reward2x, r.reward > 0 && !r.doubled);
    // The button has just been switched on or off; this gives it the last known state of the
    // video.
    OnRewardedVideoLoaded(videoLoaded_);
  }
  SetActive(card.root, true);
  // Raised last, when the card is filled and active.
  OnResult.Raise();
}

// Does nothing without a result, after a doubling, while a video is under way or with no way to
// show one.
void LeagueManager::DoubleRewardRV() {
  if (!result_ || result_->doubled || rewardDoubling_ || !buyWithRV) return;
  rewardDoubling_ = true;  // a second tap while the video runs pays nothing
  SetActive(ui.reward2x, false);
  auto self = engine::scene::Ref<LeagueManager>(this);
  buyWithRV(
      [self] {
        // League decides whether the reward may be paid again; if it refuses, nothing is reported,
        // saved or counted.
        if (!self || !self->league_ || !self->league_->DoubleReward(*self->result_)) return;
        const LeagueResult& r = *self->result_;
        Analytics().LeagueRewardClaimed(self->league_->CurrLeagueIndex(), r.pos, r.reward, "rv_2x");
        // Paid and saved at once, so a scene load cannot lose it; only the count waits.
        if (self->save) self->save();
        // The count goes on from the base sum to twice as much: for 50 coins the label runs from
        // 50 to 100.
        Text(self->ui.reward, std::to_string(r.reward));
        self->CountReward(r.reward, 2 * r.reward);
      },
      "league_reward_2x",
      [self] {
        if (!self) return;
        // Without a completed video the flag is dropped and the button returns, so the player can
        // try again.
        self->rewardDoubling_ = false;
        SetActive(self->ui.reward2x, true);
      });
}

// The reward label counts from `from` to `to` over 4 s, half a second from now.
void LeagueManager::CountReward(int from, int to) {
  // The step holds its own copy of the label reference. Fractions are cut, not rounded, so 49.9
  // still reads 49.
  auto label = ui.reward;
  engine::tween::Tweens::Of(scene())
      .Number(static_cast<float>(from), static_cast<float>(to), kRewardCountTime,
              [label](float v) { Text(label, std::to_string(static_cast<int>(v))); })
      .SetDelay(0.5f)
      .SetTarget(*this);
}

// Hides all three cards, whichever was open, and moves on to the finished screen.
void LeagueManager::CloseResult() {
  SetActive(ui.promotion.root, false);
  SetActive(ui.demotion.root, false);
  SetActive(ui.remain.root, false);
  ShowFinishedScreen();
}

void LeagueManager::ShowFinishedScreen() {
  if (!league_) return;
  // The record was moved on when the league ended, so this names the league the player goes to
  // next.
  const LeagueInfo& l = league_->CurrLeague();
  Text(ui.finishedName, l.LocalizedName());
  if (ui.finishedName) ui.finishedName->color = l.fontColor;
  Icon(ui.finishedIcon, l.icon);
  SetActive(ui.finishedScreen, true);
  SetActive(ui.table, false);
}

// Sets the panel's base state. Open calls it first and then hides or replaces parts of it, so it
// must not run after those steps.
void LeagueManager::ShowScreens() {
  const bool enabled = league_ && league_->settings().enabled;
  const bool locked = league_ && record && record->gamesWin < league_->settings().unlockAtLevel;
  SetActive(ui.NAScreen, !enabled);
  SetActive(ui.lockedScreen, enabled && locked);
  if (league_)
    Text(ui.lockedMessage,
         Tr("leagues.locked", {{"level", std::to_string(league_->settings().unlockAtLevel)}}));
  SetActive(ui.finishedScreen, false);
  SetActive(ui.table, enabled && Unlocked());
}

void LeagueManager::Open() {
  if (!league_) return;
  ShowScreens();
  League& l = *league_;
  FillTexts();
  // The card has been seen in this scene, so only the finished screen is left. The place is
  // reported as -1, here and for a closed league.
  if (finished() && !resultPending_) {
    ShowFinishedScreen();
    Analytics().LeagueOpened("finished", l.CurrLeagueIndex(), -1);
    return;
  }
  if (!Unlocked()) {
    Analytics().LeagueOpened(l.settings().enabled ? "locked" : "disabled", l.CurrLeagueIndex(), -1);
    return;
  }
  // A finished league shows the table it ended with; the result card follows.
  const LeagueInfo& info =
      result_ ? l.table().leagues[static_cast<size_t>(result_->oldIndex)] : l.CurrLeague();
  Text(ui.leagueName, info.LocalizedName());
  if (ui.leagueName) ui.leagueName->color = info.fontColor;
  Icon(ui.leagueIcon, info.icon);
  // The name may have changed since Init, and Lay matches rows by name, so it is set before the
  // first layout.
  if (playerName) SetPlayerName(playerName());
  const bool boosted = Boosted();
  SetActive(ui.btnDoubleXP, !boosted);
  SetActive(ui.boosterRunning, boosted);
  if (result_) {
    // The final rows are laid without motion, since no newer order exists to move to.
    Lay(false);
    FocusOnPlayer(false);
    // The new league's rows stand behind a result kept from before: the card shows over the bare panel.
    if (restored_) SetActive(ui.table, false);
    ScheduleResult(focusAnimDuration);
    return;
  }
  auto* player = l.Player();
  // Puts the player back at the score of the last opening, so that the table first appears as it
  // was left.
  if (player) player->score = record->lastLeagueOpenedScore;
  // Bots only: Refresh would overwrite the old score just set with the current one.
  l.RefreshBots(record->lastTimeLeagueOpened);
  l.Sort();
  const int b = l.PlayerIndex();
  // This still layout is the starting order that Lay(true) below compares with. Left out, the rows
  // would move from whatever was laid before.
  Lay(false);
  l.Refresh(Now());
  l.Sort();
  Lay(true);
  // Jumps to where the player's row starts its move, because RowShift still returns the full
  // shift; Update then follows it.
  FocusOnPlayer(false);
  const int c = l.PlayerIndex();
  SetActive(ui.tickerDown, c >= l.DemotePos());
  SetActive(ui.tickerUp, c < l.PromotePos());
  const bool never = record->lastTimeLeagueOpened == DateTime::Min();
  Log::Info("Open the League. Time since the last opening: {}. Player's position: {}({}{})",
            never ? "never" : FormatTime(Now().SecondsSince(record->lastTimeLeagueOpened)), c,
            b - c >= 0 ? "+" : "", b - c);
  // Written after the old layout and the log have used the previous time.
  record->lastTimeLeagueOpened = Now();
  record->lastLeagueOpenedScore = player ? player->score : 0;
  Analytics().LeagueOpened("active", l.CurrLeagueIndex(), c);
}

void LeagueManager::Close() {
  // Stopping the clock and setting -1 puts the rows at their final places, as RowShift then
  // returns 0.
  shiftClock_.Kill();
  shiftTime_ = -1;
}

// Takes the league's current row order to the screen. With animate, each row starts from its place
// in the previous layout.
void LeagueManager::Lay(bool animate) {
  const std::vector<LeagueRow> before = shown_;
  shown_ = league_->rows();
  // A row with no match in the previous layout keeps 0 and appears in place.
  shiftFrom_.assign(shown_.size(), 0);
  bool moved = false;
  if (animate)
    for (size_t i = 0; i < shown_.size(); ++i)
      for (size_t j = 0; j < before.size(); ++j)
        if (before[j].isPlayer == shown_[i].isPlayer && before[j].name == shown_[i].name) {
          // Old index minus new, in rows: from 6 up to 3 gives 3, so the row is first drawn three
          // places lower.
          shiftFrom_[i] = static_cast<float>(j) - static_cast<float>(i);
          moved = moved || j != i;
        }
  // The old tween is stopped first, or it would go on writing shiftTime_ alongside the new one.
  shiftClock_.Kill();
  shiftTime_ = -1;
  if (moved) {
    // Long enough for the last badge to land; the shifts and badges are read from this clock.
    const RowMotion longest{.from = 0, .to = 1, .duration = rearrangeAnimDuration};
    // Set at once, so the rows are drawn at their old places even before the tween's first step.
    // The tween is linear, from 0 to its own length, so its value is the elapsed seconds.
    shiftTime_ = 0;
    shiftClock_ =
        engine::tween::Tweens::Of(scene())
            .Number(0, longest.End(ui.badges), longest.End(ui.badges), [this](float t) { shiftTime_ = t; })
            .SetEase(engine::tween::Ease::linear)
            .SetTarget(*this)
            .OnComplete([this] { shiftTime_ = -1; });
  }
  if (auto* list = ui.list.Get()) {
    list->itemCount = static_cast<int>(shown_.size());
    list->Refresh();
  }
}

float LeagueManager::RowShift(int index) const {
  if (shiftTime_ < 0 || index < 0 || index >= static_cast<int>(shiftFrom_.size())) return 0;
  // The rows wait 0.1 s, then move for rearrangeAnimDuration. Halfway the easing gives 0.5, so a
  // shift of 3 has shrunk to 1.5 rows.
  const float t = std::clamp((shiftTime_ - 0.1f) / rearrangeAnimDuration, 0.0f, 1.0f);
  return shiftFrom_[static_cast<size_t>(index)] *
         (1 - engine::tween::Evaluate(engine::tween::Ease::inOutQuad, t));
}

std::optional<RowMotion> LeagueManager::MotionOf(int index) const {
  if (shiftTime_ < 0 || index < 0 || index >= static_cast<int>(shiftFrom_.size())) return std::nullopt;
  // The inverse of Lay's subtraction: index 3 with shift 3 came from 6. Empty when no motion runs.
  const int from = index + static_cast<int>(std::lround(shiftFrom_[static_cast<size_t>(index)]));
  return RowMotion{
      .from = from, .to = index, .duration = rearrangeAnimDuration, .swellScale = playerScaleWhenMove};
}

void LeagueManager::FocusOnPlayer(bool animate) {
  auto* list = ui.list.Get();
  if (!list || !league_) return;
  // Without a player row the list is focused on its first row.
  int index = 0;
  for (size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].isPlayer) index = static_cast<int>(i);
  const float pitch = list->itemHeight + list->spacing;
  const float viewport =
      list->object().Get<engine::ui::Rect>() ? list->object().Get<engine::ui::Rect>()->box().Size().y : 0;
  // A screen just opened has not been laid out yet: its list has no height to centre in.
  focusPending_ = viewport <= 0;
  // Update tries again each frame until the list has a height.
  if (focusPending_) return;
  // Centres the middle of the row as drawn, shift included. Index 4 with a pitch of 100 in a view
  // of 500 gives 4.5 * 100 - 250 = 200.
  const float y = (static_cast<float>(index) + RowShift(index) + 0.5f) * pitch - viewport / 2;
  // Rows near either end can't be centred; a list shorter than its view stays at 0.
  const float target = std::clamp(y, 0.0f, std::max(list->MaxOffset().y, 0.0f));
  const float current = list->offset().y;
  // Animated, each call covers 15% of the remaining way, from 0 to 30 for a target of 200, so it
  // has to be called repeatedly to arrive.
  list->SetOffset({0, animate ? current + (target - current) * 0.15f : target});
}

void LeagueManager::FillStrip() {
  if (!league_) return;
  const int current = league_->CurrLeagueIndex();
  for (size_t i = 0; i < ui.stripIcons.size(); ++i) {
    const auto index = static_cast<int>(i);
    if (auto* o = ui.stripIcons[i].Get()) {
      if (auto* rect = o->Get<engine::ui::Rect>()) {
        // Resized about its centre, so the strip keeps its spacing.
        const float side = index == current ? 176.0f : 112.0f;
        // Growing from 112 to 176 moves the position by -32; an icon that already has its size
        // isn't moved, so repeated calls add up to nothing.
        rect->position.x += (rect->size.x - side) / 2;
        rect->size = glm::vec2(side);
      }
      if (auto* image = o->Get<engine::ui::Image>()) image->color.a = index <= current ? 1.0f : 0.35f;
    }
    if (i < ui.stripLocks.size()) SetActive(ui.stripLocks[i], index > current);
  }
  if (auto* strip = ui.strip.Get(); strip && !ui.stripIcons.empty()) {
    // Spreads the scroll range evenly over the icons: 5 of them and a range of 400 give 100 each,
    // so league 2 scrolls to 200. The lower bound of 1 covers a strip with a single icon.
    const float each =
        strip->MaxOffset().x / std::max<float>(static_cast<float>(ui.stripIcons.size()) - 1, 1);
    strip->SetOffset({each * static_cast<float>(current), 0});
  }
}

void LeagueManager::Update(float) {
  if (!league_ || !ui.layer || !ui.layer->ActiveInHierarchy()) return;
  // Stops at a result, because the record's start time already belongs to the next league.
  if (Unlocked() && !result_) Text(ui.timerRemaining, FormatRemainingTime());
  if (boosters) {
    // Two boosters can run together, so the longer one decides. Their time is read on the league's
    // clock, so a tester's skip uses it up too.
    const double left = std::max(boosters->Remaining(boosters::BoosterTypes::xp2x30min, Now()),
                                 boosters->Remaining(boosters::BoosterTypes::xp2x15min, Now()));
    const bool boosted = left > 0;
    SetActive(ui.btnDoubleXP, !boosted && !result_);
    SetActive(ui.boosterRunning, boosted && !result_);
    if (boosted) Text(ui.timerDoubleXP, Tr("leagues.boosted", {{"time", FormatTime(left)}}));
  }
  if (focusPending_) FocusOnPlayer(false);
  // Follows the row while it moves. The shift ends 0.1 s after rearrangeAnimDuration, and the
  // extra 0.2 s leaves the view some frames to catch up.
  if (shiftTime_ >= 0 && shiftTime_ <= rearrangeAnimDuration + 0.2f) FocusOnPlayer(true);
}

std::string LeagueManager::FormatRemainingTime() const {
  if (!league_) return {};
  // The end may have passed while the result waits for a calm moment; the label then stays at zero
  // instead of going negative.
  return Tr("leagues.endsIn", {{"time", FormatTime(std::max(league_->RemainingSeconds(Now()), 0.0))}});
}

DateTime LeagueManager::EstimatePlayerOvertakeTime() const {
  return league_ ? league_->EstimateOvertake(Now()) : DateTime::Max();
}

bool LeagueManager::TimeSkip(std::string_view hoursText, std::string* error) {
  // The current skip is passed in along with the text. On refusal the clock stays as it was and
  // error is left for the caller to show.
  const std::optional<int> seconds = SkipSeconds(hoursText, timeSkip_, error);
  if (!seconds) return false;
  // Skips add up: 7200 and then 3600 leave the clock 10800 s, or 3 h, ahead. The sum lives in this
  // object, not in the record.
  timeSkip_ += *seconds;
  Log::Info("League clock skipped by {} h, now {} h ahead", *seconds / 3600, timeSkip_ / 3600);
  Rearrange();
  return true;
}

void LeagueManager::AddPlayerScore(int score) {
  if (!league_ || !record) return;
  // Added in 64 bits, because a score near INT32_MAX plus 10 would overflow an int. The clamp then
  // stops at that maximum, and at 0 for negative amounts.
  const auto sum = static_cast<int64_t>(record->playerLeagueScore) + score;
  record->playerLeagueScore = static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX));
  Rearrange();
}

// The rows at the new time or score, moving on screen to their order; then the league's state, which
// may end it. A league that ended in this scene keeps its final table: the next one shows at the next load.
void LeagueManager::Rearrange() {
  if (!league_ || result_) return;
  league_->Refresh(Now());
  league_->Sort();
  // With the panel closed only the league's own rows change; shown_ catches up when Open lays them
  // out.
  if (ui.layer && ui.layer->ActiveInHierarchy()) {
    Lay(true);
    FocusOnPlayer(true);
  }
  UpdateInfo();
}

void LeagueManager::BoosterForRV() {
  if (!boosters) return;
  auto self = engine::scene::Ref<LeagueManager>(this);
  // The widgets change only after the booster has been granted; until then the button stays as it
  // is.
  boosters->BuyBoosterRV(boosters::BoosterTypes::xp2x15min, [self] {
    if (!self) return;
    SetActive(self->ui.btnDoubleXP, false);
    SetActive(self->ui.boosterRunning, true);
    if (self->showLesson) self->showLesson("xpBoosterInfo");
  });
}

void LeagueManager::ShowInformationScreen(bool shown) {
  SetActive(ui.infoAbout, shown);
  // Closing also hides the unlock notice, which UpdateInfo opens separately; opening leaves it
  // alone.
  if (!shown) SetActive(ui.infoUnlocked, false);
}

}  // namespace progression::leagues
