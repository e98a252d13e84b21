/*
 * Runs one league over the save record: bot scores are computed from the clock, the player's score
 * comes from the record, and the final place decides promotion, reward and next league. The start
 * time and target score must be settled before the rows are filled, and the rows need a refresh
 * and a sort before an index in them means a place. Settling a league moves the record on to the
 * next one at once, while the rows and cached target stay with the ended league. Changes go to the
 * record in memory; writing it out is left to the caller.
 */
#include "progression/leagues/League.h"

#include <algorithm>
#include <set>

#include "core/config/FeatureManager.h"
#include "core/save/SaveGame.h"
#include "engine/base/Log.h"
#include "progression/leagues/LeagueRules.h"

namespace progression::leagues {

using engine::time::DateTime;

LeagueSettings LeagueSettings::FromFeatures() {
  // Static because f may refer to it below; a null Config() thus yields the configuration's own
  // defaults.
  static const core::config::FeatureConfiguration fallback;
  const auto* config = core::config::FeatureManager::Config();
  const auto& f = config ? *config : fallback;
  // At least one day keeps a league from ending the moment it starts and gives Finish a nonzero
  // divisor for its scores per day.
  return {.enabled = f.Leagues,
          .unlockAtLevel = f.unlockAtLevel,
          .unlockTabAtLevel = f.unlockLeagueTabAtLevelX,
          .daysLong = std::max<int>(f.leagues_daysLong, 1),
          .playersAmount = std::max<int>(f.leagues_playersAmount, 1),
          .scoresPerWin = f.leagues_scoresPerWin,
          .targetScores = f.targetScores};
}

League::League(core::save::SaveGame& record, const LeagueTable& table, LeagueSettings settings)
    : record_(&record), table_(&table), settings_(std::move(settings)) {
  // Cached so that the rows keep the target they were made with after StartNewLeague has written
  // the next one to the record.
  targetScore_ = record.currentLeagueTargetScore;
}

bool League::IsUnlocked() const {
  const int wins = record_->gamesWin;
  // Both thresholds must be met, so the larger decides: with 5 and 30 the league opens at 30 wins.
  return settings_.enabled && wins >= settings_.unlockAtLevel && wins >= settings_.unlockTabAtLevel;
}

int League::CurrLeagueIndex() const {
  const int last = static_cast<int>(table_->leagues.size()) - 1;
  // The inner max keeps clamp's upper bound from falling below its lower one, which would be
  // undefined.
  return std::clamp(record_->playerCurrLeague, 0, std::max(last, 0));
}

const LeagueInfo& League::CurrLeague() const {
  return table_->leagues[static_cast<size_t>(CurrLeagueIndex())];
}

// Places below this number are promoted: 3 means indexes 0, 1 and 2. A saved index past the table
// takes the fallback instead of the last league's value.
int League::PromotePos() const {
  const auto i = static_cast<size_t>(std::max(record_->playerCurrLeague, 0));
  return i < table_->leagues.size() ? table_->leagues[i].promotePos : 3;
}

// The first 0-based place in the demotion zone, so the fallback 8 starts it at the ninth row.
int League::DemotePos() const {
  const auto i = static_cast<size_t>(std::max(record_->playerCurrLeague, 0));
  return i < table_->leagues.size() ? table_->leagues[i].demotePos : 8;
}

// The remote list goes first, then the table. With two entries in targetScores, index 2 reads the
// third league's baseTargetScore.
int League::BaseTarget(int index) const {
  if (index >= 0 && index < static_cast<int>(settings_.targetScores.size()))
    return settings_.targetScores[static_cast<size_t>(index)];
  const int last = static_cast<int>(table_->leagues.size()) - 1;
  return table_->leagues[static_cast<size_t>(std::clamp(index, 0, last))].baseTargetScore;
}

bool League::StartIfFirst(DateTime now) {
  // DateTime::Min() marks a record in which no league has begun; any other start time is kept, and
  // only the cached target is read again.
  if (record_->currentLeagueStartTime != DateTime::Min()) {
    targetScore_ = record_->currentLeagueTargetScore;
    return false;
  }
  record_->currentLeagueStartTime = now;
  targetScore_ = BaseTarget(0);
  record_->currentLeagueTargetScore = targetScore_;
  return true;
}

// Needs the start time and targetScore_ that StartIfFirst sets. Bot scores aren't stored: the name
// and creation index go back into GenerateScore for each new moment.
void League::FillRows(const std::function<std::string()>& randomName, DateTime now, bool reset) {
  rows_.clear();
  std::set<std::string> used;
  const float rate = LeagueCompleteRate(record_->currentLeagueStartTime, settings_.daysLong, now);
  const auto& saved = record_->leagueNames;
  for (int i = 0; i < settings_.playersAmount; ++i) {
    std::string name;
    // A saved name that repeats an earlier row's is dropped and picked anew; an empty one also
    // falls through to the loop below.
    if (!reset && i < static_cast<int>(saved.size()) && !used.contains(saved[static_cast<size_t>(i)]))
      name = saved[static_cast<size_t>(i)];
    // The name pool is far larger than the table; the bound only guards a broken picker.
    for (int tries = 0; name.empty() || used.contains(name); ++tries) {
      name = randomName ? randomName() : std::string();
      // An empty pick takes the fallback at once. The row index keeps two fallback names apart:
      // row 5 becomes Player1005.
      if (tries > 1000 || name.empty()) name = "Player" + std::to_string(1000 + i);
    }
    used.insert(name);
    rows_.push_back(
        {name, GenerateScore(*table_, i, settings_.playersAmount, name, targetScore_, rate), false, i});
  }
  // Stored before the player's row is added, so the list holds bots alone and its positions match
  // their creation indexes at the next load.
  record_->leagueNames.clear();
  for (const auto& row : rows_) record_->leagueNames.push_back(row.name);
  rows_.push_back({"YOU", record_->playerLeagueScore, true, -1});
}

void League::SetPlayerName(std::string name) {
  if (auto* p = Player()) p->name = name.empty() ? "YOU" : std::move(name);
}

LeagueRow* League::Player() {
  for (auto& row : rows_)
    if (row.isPlayer) return &row;
  return nullptr;
}

// A 0-based place once the rows are sorted; -1 before FillRows has added the player.
int League::PlayerIndex() const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].isPlayer) return static_cast<int>(i);
  return -1;
}

// Leaves the order alone, so Sort must follow before places are read. Any moment can be asked for,
// earlier ones too, as nothing is accumulated.
void League::RefreshBots(DateTime at) {
  const float rate = LeagueCompleteRate(record_->currentLeagueStartTime, settings_.daysLong, at);
  for (auto& row : rows_)
    if (!row.isPlayer)
      row.score = GenerateScore(*table_, row.creation, settings_.playersAmount, row.name, targetScore_, rate);
}

void League::Refresh(DateTime at) {
  RefreshBots(at);
  if (auto* p = Player()) p->score = record_->playerLeagueScore;
}

void League::Sort(std::vector<LeagueRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const LeagueRow& a, const LeagueRow& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.isPlayer != b.isPlayer) return a.isPlayer;
    return NameLess(a.name, b.name);
  });
}

void League::Sort() { Sort(rows_); }

DateTime League::End() const {
  return record_->currentLeagueStartTime.AddSeconds(settings_.daysLong * 86400.0);
}

// Goes negative once the end has passed. A locked league also gives 0, so callers check the lock
// before they read 0 as an end.
double League::RemainingSeconds(DateTime now) const {
  if (!IsUnlocked()) return 0;
  return End().SecondsSince(now);
}

DateTime League::EstimateOvertake(DateTime now) const {
  if (!IsUnlocked() || rows_.empty()) return DateTime::Max();
  // A copy, so the forecast leaves the real rows untouched; the player's score stays fixed while
  // the bots' grow.
  std::vector<LeagueRow> rows = rows_;
  Sort(rows);
  const auto playerAt = [](const std::vector<LeagueRow>& r) {
    return std::find_if(r.begin(), r.end(), [](const LeagueRow& x) { return x.isPlayer; }) - r.begin();
  };
  const auto before = playerAt(rows);
  if (before == static_cast<long>(rows.size())) return DateTime::Min();
  // With nobody below the player, nobody is left to pass.
  if (before + 1 == static_cast<long>(rows.size())) return DateTime::Max();
  // Whole-hour steps from now, so a pass 90 minutes away is reported at 2 hours; a three-day
  // league takes at most 72 steps.
  for (DateTime t = now.AddSeconds(3600); t <= End(); t = t.AddSeconds(3600)) {
    const float rate = LeagueCompleteRate(record_->currentLeagueStartTime, settings_.daysLong, t);
    for (auto& row : rows)
      if (!row.isPlayer)
        row.score =
            GenerateScore(*table_, row.creation, settings_.playersAmount, row.name, targetScore_, rate);
    Sort(rows);
    if (playerAt(rows) > before) return t;
  }
  return DateTime::Max();
}

// Expects sorted rows and the player's index in them. The old league's places and score are read
// first, because the later steps overwrite them in the record.
LeagueResult League::Finish(int pos, int winReward, DateTime now) {
  LeagueResult result;
  result.pos = pos;
  result.oldIndex = CurrLeagueIndex();
  result.direction = Direction(pos, PromotePos(), DemotePos());
  const int last = static_cast<int>(table_->leagues.size()) - 1;
  // Just the index is clamped; direction keeps its sign even where there is no further league to
  // move to.
  result.newIndex = std::clamp(result.oldIndex + result.direction, 0, last);
  result.playerScore = record_->playerLeagueScore;
  for (size_t i = 0; i < rows_.size() && i < 3; ++i) result.top.push_back(rows_[i]);
  if (result.direction > 0) {
    result.reward = PromotionReward(pos, winReward);
    // A negative held amount counts as none: -1 held and a reward of 50 give 50.
    record_->coinsToGiveDelayed = std::max(record_->coinsToGiveDelayed, 0) + result.reward;
  }
  record_->playerCurrLeague = result.newIndex;
  record_->leagueOutcome = ToOutcome(result);
  engine::base::Log::Info("League finished at # {}, move to League {}, player perfomance: {:.2f} scores/day ",
                          pos + 1, result.newIndex,
                          static_cast<double>(result.playerScore) / settings_.daysLong);
  // Has to come after the index is moved, since the new target is based on it, and after the score
  // is copied, since it is reset here.
  StartNewLeague(result.playerScore, now);
  return result;
}

void League::StartNewLeague(int playerScore, DateTime now) {
  const int c = CurrLeagueIndex();
  const int last = static_cast<int>(table_->leagues.size()) - 1;
  // The league below the new one; in the lowest league both bases are the same.
  const int p = std::clamp(c - 1, 0, last);
  const int target = CorrectedTarget(BaseTarget(c), BaseTarget(p), playerScore);
  engine::base::Log::Info("Start new League, base target score {}, corrected: {}", BaseTarget(c), target);
  // Without saved names, the next FillRows picks a fresh set of rivals.
  record_->leagueNames.clear();
  record_->currentLeagueStartTime = now;
  record_->playerLeagueScore = 0;
  record_->lastLeagueOpenedScore = 0;
  record_->lastTimeLeagueOpened = now;
  record_->currentLeagueTargetScore = target;
}

bool League::DoubleReward(LeagueResult& result) {
  if (result.doubled || result.direction <= 0 || result.reward <= 0) return false;
  result.doubled = true;
  record_->coinsToGiveDelayed = std::max(record_->coinsToGiveDelayed, 0) + result.reward;
  // The stored outcome is already gone if the result has been shown, so the flag is set just where
  // one remains.
  if (record_->leagueOutcome) record_->leagueOutcome->doubled = true;
  return true;
}

core::save::LeagueOutcome ToOutcome(const LeagueResult& r) {
  core::save::LeagueOutcome out{.pos = r.pos,
                                .direction = r.direction,
                                .oldIndex = r.oldIndex,
                                .newIndex = r.newIndex,
                                .reward = r.reward,
                                .doubled = r.doubled,
                                .playerScore = r.playerScore};
  for (const LeagueRow& row : r.top) {
    // An empty name stands for the player, which FromOutcome turns back into isPlayer; FillRows
    // never leaves a bot's name empty.
    out.topNames.push_back(row.isPlayer ? std::string() : row.name);
    out.topScores.push_back(row.score);
  }
  return out;
}

// Bounds direction, reward and row count. The league indexes pass through unchecked, as no table
// is at hand; LeagueManager::Init clamps them.
LeagueResult FromOutcome(const core::save::LeagueOutcome& o) {
  LeagueResult r{.pos = o.pos,
                 .direction = std::clamp(o.direction, -1, 1),
                 .oldIndex = o.oldIndex,
                 .newIndex = o.newIndex,
                 .reward = std::max(o.reward, 0),
                 .doubled = o.doubled,
                 .playerScore = o.playerScore};
  for (size_t i = 0; i < o.topNames.size() && i < 3; ++i) {
    const std::string& name = o.topNames[i];
    const int score = i < o.topScores.size() ? o.topScores[i] : 0;
    r.top.push_back({name.empty() ? "YOU" : name, score, name.empty(), -1});
  }
  return r;
}

}  // namespace progression::leagues
