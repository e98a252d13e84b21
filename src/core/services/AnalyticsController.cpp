/*
 * Builds the game's analytics events and hands them to the tracking library. The small helpers at
 * the top read wins, session, coins and upgrade levels from the game controller at the moment of
 * sending and fall back to zero without one. Game start and end have tracking calls of their own,
 * while the other events go through Custom with the shared provider list. Events about tabs are
 * sent once per tab, guarded by marks in the preferences, and the win multiplier events extend one
 * common set of properties.
 */
#include "core/services/AnalyticsController.h"

#include <fmt/core.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsHelpers.h"
#include "engine/time/Time.h"
#include "platform/prefs/Preferences.h"

namespace core::services {

namespace {

using controller::GameController;

// Zero until the controller has a loaded record, so an event sent before that still goes out, with
// a count of 0.
int Wins() {
  GameController* gc = GameController::Inst();
  return gc && gc->loadedData() ? gc->data().gamesWin : 0;
}

int Session() {
  GameController* gc = GameController::Inst();
  return gc && gc->loadedData() ? gc->data().session : 0;
}

int LiveCoins() {
  GameController* gc = GameController::Inst();
  return gc ? gc->Coins() : 0;
}

// An upgrade list too short for the track counts as level 0: with two entries, track 1 is read and
// track 2 gives 0.
int UpgradeLevel(size_t track) {
  GameController* gc = GameController::Inst();
  if (!gc || !gc->loadedData() || gc->data().upgrades.size() <= track) return 0;
  return gc->data().upgrades[track];
}

// Comes from the analytics storage helper, not from the save record as the wins and the session
// do.
int GameCount() { return AnalyticsStorageHelper::Instance().GetGameCount(); }

}  // namespace

AnalyticsController& AnalyticsController::Instance() {
  static AnalyticsController controller;
  return controller;
}

// Custom passes this list with its events; GameStart and GameEnd call the library without it.
const std::vector<OrvanePellix::AnalyticsProvider>& AnalyticsController::Providers() {
  static const std::vector<OrvanePellix::AnalyticsProvider> providers{
      OrvanePellix::AnalyticsProvider::GameAnalytics, OrvanePellix::AnalyticsProvider::OrvaneAnalytics};
  return providers;
}

// Single numbers below 100, then bands, which keeps the number of distinct values small. A band
// includes its lower bound and excludes its upper one: 99 gives "99", 100 gives "100-200", 200
// gives "200-500" and 5000 gives "5000+".
std::string AnalyticsController::GetLevelName(int level) {
  if (level < 100) return std::to_string(level);
  if (level < 200) return "100-200";
  if (level < 500) return "200-500";
  if (level < 1000) return "500-1000";
  if (level < 2000) return "1000-2000";
  if (level < 5000) return "2000-5000";
  return "5000+";
}

// A value that is not a described member of the enum gives "unknown" instead of a null pointer,
// which std::string could not take.
std::string AnalyticsController::Placement(RVType type) {
  return boost::describe::enum_to_string(type, "unknown");
}

// Frame time, not the clock: 12.5 gives "@12.5". It marks when a step was last reached, for crash
// reports.
std::string AnalyticsController::Stamp() {
  return fmt::format("@{}", static_cast<float>(engine::time::Frame().time));
}

void AnalyticsController::Custom(const std::string& name, const OrvanePellix::Properties& properties) {
  OrvanePellix::TrackCustomEventWithContext(name, properties, "custom", Providers());
}

void AnalyticsController::GameStart(const std::string& enemyName, int countEraseTap, float inkConsumption,
                                    const std::string& blueprintID) {
  // Set before the event, so a crash report made during the tracking call already carries this
  // start.
  OrvanePellix::SetCrashReportingCustomData("GameStarted", Stamp());
  OrvanePellix::OnGameStarted(GetLevelName(Wins()), {{"enemy_name", enemyName},
                                                     {"count_erase_tap", countEraseTap},
                                                     {"ink_consumption", inkConsumption},
                                                     {"blueprint_id", blueprintID},
                                                     {"coins", LiveCoins()}});
}

void AnalyticsController::GameEnd(bool win, float score, const std::string& enemyName,
                                  const std::string& blueprintID, int revengeUsed,
                                  const std::string& arenaId) {
  OrvanePellix::SetCrashReportingCustomData("GameEnded", Stamp());
  // The level name is taken from the wins at the time of this call, so whether the win just gained
  // counts depends on whether the caller has already raised gamesWin.
  OrvanePellix::OnGameFinished(win, score, GetLevelName(Wins()),
                               {{"enemy_name", enemyName},
                                {"blueprint_id", blueprintID},
                                {"coins", LiveCoins()},
                                {"count_revenge_used", revengeUsed},
                                {"arena_id", arenaId}});
}

void AnalyticsController::GameFinishIncremental(int coinsBeforeUpgrade, int coinsAfterUpgrade) {
  OrvanePellix::SetCrashReportingCustomData("GameFinishIncremental", Stamp());
  // Track 1 of the upgrades is sent as ink and track 0 as offline earnings, so a change in the
  // order of the upgrade list must be followed here. Power and health are sent as a constant 0.
  Custom("game_finish_incremental", {{"game_count", GameCount()},
                                     {"level_number", GetLevelName(Wins())},
                                     {"count_ink", UpgradeLevel(1)},
                                     {"count_power", 0},
                                     {"count_health", 0},
                                     {"count_offline_earnings", UpgradeLevel(0)},
                                     {"coins_before_upgrade", coinsBeforeUpgrade},
                                     {"coins_after_upgrade", coinsAfterUpgrade}});
}

// The level comes from the caller and not from Wins, unlike in the game start and end events; it
// still goes through GetLevelName, so 250 is sent as "200-500".
void AnalyticsController::InterstitialOpportunity(FSType fsType, const std::string& roundResult, int level) {
  Custom("fs_opportunity",
         {{"fs_type", boost::describe::enum_to_string(fsType, "")},
          {"round_result", roundResult},
          {"show_inter_after_draw", static_cast<int>(controller::Flags().ShowInterAfterDraw)},
          {"game_count", GameCount()},
          {"level_number", GetLevelName(level)}});
}

// The player level here, as in the quest, notification, league and tab events, is the plain number
// of wins: 150 wins go out as 150, where the game start event says "100-200".
void AnalyticsController::ShopBuyItem(int shopItemId, const std::string& category, int price) {
  Custom("shop_itemBuyv", {{"shop_itemID", shopItemId},
                           {"shop_category", category},
                           {"shop_price", price},
                           {"shop_playerLvl", Wins()}});
}

void AnalyticsController::QuestClaim(const std::string& questID, int coins) {
  Custom("quest_claim", {{"quest_ID", questID}, {"quest_coins", coins}, {"quest_playerLvl", Wins()}});
}

void AnalyticsController::NotificationOpened(const std::string& notificationID) {
  Custom("notification_opened", {{"notification_ID", notificationID}, {"playerLvl", Wins()}});
}

void AnalyticsController::LeagueUnlocked(int unlockAtLevel) {
  Custom("leag_unlocked", {{"leag_unlockAtLevel", unlockAtLevel}, {"leag_playerLvl", Wins()}});
}

void AnalyticsController::LeagueOpened(const std::string& state, int leagueIndex, int pos) {
  Custom("leag_opened",
         {{"leag_state", state}, {"leag_ID", leagueIndex}, {"leag_pos", pos}, {"leag_playerLvl", Wins()}});
}

void AnalyticsController::LeagueFinished(int leagueIndex, int direction, int score, int pos) {
  Custom("leag_finished", {{"leag_ID", leagueIndex},
                           {"leag_motion", direction},
                           {"leag_score", score},
                           {"leag_pos", pos},
                           {"leag_playerLvl", Wins()}});
}

void AnalyticsController::LeagueRewardClaimed(int leagueIndex, int pos, int coins,
                                              const std::string& rewardType) {
  Custom("leag_reward_claimed", {{"leag_ID", leagueIndex},
                                 {"leag_pos", pos},
                                 {"leag_reward_coins", coins},
                                 {"leag_reward_type", rewardType},
                                 {"leag_playerLvl", Wins()}});
}

// True only for the call that sets the mark; a missing key reads as 0 and so counts as unmarked.
// The mark is flushed before the caller sends its event, so an app that dies in between loses the
// event instead of sending it again next time.
bool AnalyticsController::MarkOnce(const std::string& key) {
  auto& prefs = platform::prefs::Preferences::Get();
  if (prefs.GetNumber(key).value_or(0) == 1) return false;
  prefs.SetNumber(key, 1);
  prefs.Flush();
  return true;
}

void AnalyticsController::TabUnlocked(const std::string& tabID, int unlockAtWin) {
  // The empty test comes first, so that no mark is written under the bare prefix. For "shop" the
  // mark is "tab_unlocked_shop", separate from the first-open mark of the same tab.
  if (tabID.empty() || !MarkOnce("tab_unlocked_" + tabID)) return;
  Custom("tab_unlocked", {{"tab_ID", tabID},
                          {"tab_unlockAtWin", unlockAtWin},
                          {"tab_playerLvl", Wins()},
                          {"tab_session", Session()}});
}

void AnalyticsController::TabFirstOpen(const std::string& tabID) {
  if (tabID.empty() || !MarkOnce("tab_first_open_" + tabID)) return;
  Custom("tab_first_open", {{"tab_ID", tabID}, {"tab_playerLvl", Wins()}, {"tab_session", Session()}});
}

// Takes effect once per preference store. A player first seen here at session 5 gets the three
// tabs marked, so TabFirstOpen stays silent for them; one at session 1 gets no tab marks and is
// reported normally.
void AnalyticsController::SeedTabFirstOpenFlags(int session) {
  auto& prefs = platform::prefs::Preferences::Get();
  if (prefs.GetNumber("tab_first_open_seeded").value_or(0) != 1) {
    // Set for new players too: otherwise their second session would pass the test below and mark
    // tabs that they have not opened yet.
    prefs.SetNumber("tab_first_open_seeded", 1);
    if (session > 1)  // players from before the marks: their first opens are long past
      for (const char* tab : {"shop", "quests", "bank"})
        prefs.SetNumber(std::string("tab_first_open_") + tab, 1);
  }
  prefs.Flush();
}

// The factors 1.5 and 2.5 give "1.5/2.5"; an empty list gives empty text.
std::string AnalyticsController::JoinMultipliers(const std::vector<float>& multipliers) {
  std::string out;
  for (size_t i = 0; i < multipliers.size(); ++i) out += (i ? "/" : "") + fmt::format("{}", multipliers[i]);
  return out;
}

// Returned by value, so each event adds its own keys without touching the others. The shell hook
// must be set whenever a controller exists, as it is called without a test; with no controller the
// rank-up is sent as false.
OrvanePellix::Properties AnalyticsController::WinMultiplierProps() const {
  const GameController* gc = GameController::Inst();
  return {{"game_count", GameCount()},
          {"games_win", Wins()},
          {"level_number", GetLevelName(Wins())},
          {"rank_up", gc ? gc->hooks.shell->RankUp() : false}};
}

void AnalyticsController::WinMultiplierShown(const std::string& payment, bool rvAvailable,
                                             const std::vector<float>& multipliers) {
  // Starts from the common set and adds keys by name, so a key that repeats a common one would
  // replace its value.
  auto props = WinMultiplierProps();
  props["payment"] = payment;
  props["rv_available"] = rvAvailable;
  props["multipliers"] = JoinMultipliers(multipliers);
  Custom("win_multiplier_shown", props);
}

void AnalyticsController::WinMultiplierUnavailable() {
  Custom("win_multiplier_unavailable", WinMultiplierProps());
}

void AnalyticsController::WinMultiplierHit(float multiplier, const std::string& zone) {
  auto props = WinMultiplierProps();
  props["multiplier"] = multiplier;
  props["zone"] = zone;
  Custom("win_multiplier_hit", props);
}

void AnalyticsController::WinMultiplierRewarded(float multiplier, const std::string& payment) {
  auto props = WinMultiplierProps();
  props["multiplier"] = multiplier;
  props["payment"] = payment;
  Custom("win_multiplier_rewarded", props);
}

// Carries the multiplier but no payment, unlike the rewarded event.
void AnalyticsController::WinMultiplierRVFailed(float multiplier) {
  auto props = WinMultiplierProps();
  props["multiplier"] = multiplier;
  Custom("win_multiplier_rv_failed", props);
}

void AnalyticsController::WinMultiplierSkipped(bool stopped) {
  auto props = WinMultiplierProps();
  props["stopped"] = stopped;
  Custom("win_multiplier_skipped", props);
}

}  // namespace core::services
