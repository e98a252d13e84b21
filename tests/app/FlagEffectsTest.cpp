#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "core/config/FeatureList.h"
#include "core/config/RemoteConfigs.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

// Every bool feature flag changes what a player sees or hears: the real game runs headless under the
// standard configuration and again with one flag turned the other way, each run tracing the objects it
// showed and the sounds it played, and the flag's row names one of them that is there with the flag on
// and not with it off.
namespace {

namespace fs = std::filesystem;
using engine::json::Value;

struct FlagField {
  std::string item, field;
  bool standardDefault = false;  // the item's own default, used when the configuration leaves it out
};

template <class T>
bool BoolOr(const T& value) {
  if constexpr (std::is_same_v<T, bool>)
    return value;
  else
    return false;
}

std::map<std::string, FlagField> BoolFlags() {
  using namespace core::config;  // the list's own types: IntList, TextList
  std::map<std::string, FlagField> out;
#define INKCART_BOOL_FLAG(name, type, item, field) \
  if (std::is_same_v<type, bool>) out[#name] = FlagField{#item, #field, BoolOr(item{}.field)};
  INKCART_FEATURES(INKCART_BOOL_FLAG)
#undef INKCART_BOOL_FLAG
  return out;
}

// The players' first minutes: consent, the seasonal welcome closed, then the bot's rounds.
constexpr const char* kFirstRounds = R"(wait 2
tap PrivacyAcceptButton
wait 3
tap SeasonalIntroCloseButton
rounds 3
)";

struct Effect {
  const char* flag;
  // A line of the trace ("object NAME", "sound NAME", "watch NAME VALUE") that the run with the flag on
  // has and the run with it off has not; a leading "!" for one that only the run with it off has.
  const char* evidence;
  const char* script = kFirstRounds;
  const char* config = "";  // item fields set in both runs, as JSON ("{\"LeaguesConfig\": {...}}")
};

// A minute without a touch after the first rounds opens the idle screen.
constexpr const char* kIdleAfterFirstRounds = R"(wait 2
tap PrivacyAcceptButton
wait 3
tap SeasonalIntroCloseButton
rounds 3
wait 70
)";

// Twelve won rounds (and the lost ones among them) reach the menus that open later (the map, leagues, the
// multiplier, the boss, matchmaking, a lost fight) however the first fights go.
constexpr const char* kTwelveRounds = R"(wait 2
tap PrivacyAcceptButton
wait 3
tap SeasonalIntroCloseButton
rounds 12 wins
)";

// Thirty won rounds: enough that an interstitial's turn comes round for the web page that may replace
// it, and that the new timer's design shows.
constexpr const char* kThirtyRounds = R"(wait 2
tap PrivacyAcceptButton
wait 3
tap SeasonalIntroCloseButton
rounds 30 wins
)";

const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects{
      {"SetsEnabled", "object Archer"},  // the enemies come from the sets
      {"AlmediaEnabled", "object OfferwallButton"},
      // The packaged configuration names no page; with one named, the flag alone decides.
      {"LQEnabled", "object WebPageLayer", kThirtyRounds,
       R"({"LQConfig": {"url": "https://between-rounds.inkcart.invalid/"}})"},
      {"mapWorld", "object MapButton"},
      {"ragdollEnabled", "object RiderRagdoll"},
      {"NewWheelSmoke", "object BrightSmokeTrailSoft"},
      {"StreakEnabled", "object WinStreak"},
      {"BannerEnabled", "object BannerAd"},
      {"waterAndSky", "object PrettyWater"},  // the looks' moving water, over the calm one
      {"drawingBackground", "object Paper"},
      {"baseEnabled", "object BaseButton"},
      {"newCamera", "object CameraRig"},
      {"SpawnInk", "object InkSplat"},
      {"newWinLoseRank", "sound newWinSound"},
      {"newPierce", "!sound pierce"},
      {"spatialImpacts", "object Sound_engineLoop"},  // played at the cart, not in the listener's ear
      {"ambientSound", "sound waterAmbience"},
      {"newSound", "!sound newSegment"},
      {"BattleTimer", "watch fight.timeLimit 20"},  // off, only the minute of a stalemate
      {"RandomRewardBubbleConfig", "object RewardBubble"},
      {"RVBubbleFixedRaycast", "watch bubble.passesTouch 1"},  // the bot's stroke passes over the bubble
      {"Chestroom", "object ChestroomKeys"},
      {"Leaderboard", "object DamageScore"},
      {"RedrawButton", "object RedrawButton"},
      {"slowmoFinish", "watch fight.timeScale 0.25"},
      {"slowmoProximity", "watch fight.timeScale 0.5"},           // near the enemy's seat
      {"DelayedReward", "watch save.coinsToGiveDelayed 50"},      // a win's coins wait for the next screen
      {"EnableSoundFXByDefault", "watch save.isDataRestored 1"},  // the new record is unmuted, once
      {"newCollisions", "sound newSegmentBreak", kFirstRounds, R"({"InkConfig": {"spawnInk": false}})"},
      // A broken piece's chunks landing; with SpawnInk on it bursts into ink and leaves none.
      {"newStoneDrops", "sound stoneDrop", kFirstRounds, R"({"InkConfig": {"spawnInk": false}})"},
      {"matchEnabled", "watch fight.level matchmaking", kTwelveRounds},
      {"mapEnabled", "object MapWelcomePanel", kTwelveRounds},
      {"RevancheEnabled", "object RevengeButton", kTwelveRounds},
      {"CartCustomizerEnabled", "object FightInventoryButton", kTwelveRounds},
      {"rewardMultiplierEnabled", "object MultiplierButton", kTwelveRounds},
      {"Leagues", "object LeaguePoints", kTwelveRounds},
      {"BossFight", "object Arena boss_crater", kTwelveRounds},
      {"BattleTimerDesign", "object TimerUI", kThirtyRounds},
      {"WeaponBoostButton", "object FightBoostButton", kTwelveRounds},
      {"WeaponBoostIntrusive", "object FightBoostIntrusiveButton", kTwelveRounds},
      {"InactivityScreen", "object RectangleAd", kIdleAfterFirstRounds},
  };
  return effects;
}

// Flags that change nothing a player meets: no rule reads TablessUI, RevancheSaveStreak,
// noadsOnDrawScreen or RemoveAdsPrompt, only the testers' screen shows the native-ad square, the drawing
// screen holds no text lesson for textTutorial.
const std::set<std::string> kWithoutEffect{"TablessUI",       "RevancheSaveStreak", "noadsOnDrawScreen",
                                           "RemoveAdsPrompt", "NativeSquare",       "textTutorial"};
// Flags whose effect these runs do not trace: a force, a camera's motion, a price, an amount or a timing,
// or a screen that the bot does not open. Most are held by the tests of their own rules instead.
const std::set<std::string> kNotTraced{"EnemiesAggroEdge",
                                       "AnimatedTransition",
                                       "notificationsEnabled",
                                       "killByOwnWeapon",
                                       "triggerCannons",
                                       "cameraShake",
                                       "quadWheels",
                                       "HardEnemiesEnabled",
                                       "PromoBundleShowOnce",
                                       "noZoomCamera",
                                       "inappsEnabled",
                                       "upgrade10",
                                       "fixedReward",
                                       "randomShopEnabled",
                                       "starterPackEnabled",
                                       "starterBannerEnabled",
                                       "FollowProgressivePrice",
                                       "FixedInkSpending",
                                       "animation",
                                       "moddedPhysics",
                                       "DestroyAllPiecesOnWin",
                                       "ExtendBattleTimerForBoss"};

struct Played {
  std::string error;           // empty when the game ran the script to its end
  std::set<std::string> seen;  // the trace
};

Value Merge(Value into, const Value& from) {
  for (const auto& [key, value] : from.AsObject()) {
    Value* have = into.Find(key);
    if (have && have->IsObject() && value.IsObject())
      *have = Merge(*have, value);
    else
      into.Set(key, value);
  }
  return into;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Played Play(const fs::path& folder, const Value& config, const std::string& script) {
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  std::ofstream(folder / "config.json") << engine::json::Dump(config);
  std::ofstream(folder / "script.play") << "trace " << (folder / "trace.txt").string() << "\n" << script;
  const std::string command = std::string(INKCART_PLAYTEST) + " --data-dir " + (folder / "data").string() +
                              " --remote-config " + (folder / "config.json").string() +
                              " --seed 3 --now 2026-12-29T10:00:00 " + (folder / "script.play").string() +
                              " > " + (folder / "log.txt").string() + " 2>&1";
  Played run;
  if (std::system(command.c_str()) != 0) {
    const std::string log = Slurp(folder / "log.txt");
    run.error = log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
  }
  std::ifstream trace(folder / "trace.txt");
  for (std::string line; std::getline(trace, line);) run.seen.insert(line);
  return run;
}

bool FlagOnIn(const Value& config, const FlagField& f) {
  const Value* item = config.Find(f.item);
  const Value* value = item ? item->Find(f.field) : nullptr;
  return value && value->IsBool() ? value->AsBool() : f.standardDefault;
}

std::string Difference(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::string out;
  int lines = 0;
  for (const auto& line : a)
    if (!b.count(line) && ++lines <= 80) out += "\n    " + line;
  if (lines > 80) out += "\n    and " + std::to_string(lines - 80) + " more";
  return out.empty() ? " nothing" : out;
}

// Rounds a script plays, a measure of how long its run takes.
int ScriptWeight(const char* script) {
  if (script == kThirtyRounds) return 30;
  if (script == kTwelveRounds) return 12;
  if (script == kIdleAfterFirstRounds) return 5;
  return 3;
}

// INKCART_FLAG_SHARD=I/N (unset: 0/1) plays the I-th of N parts of the rows, so that the parts run side by
// side as tests of their own. Rows go longest first to the part with the least rounds to play, a part
// paying for each base run it needs, so the parts end near each other.
std::vector<bool> RowsOfThisShard() {
  int index = 0, count = 1;
  if (const char* shard = std::getenv("INKCART_FLAG_SHARD")) {
    if (std::sscanf(shard, "%d/%d", &index, &count) != 2 || count < 1 || index < 0 || index >= count) {
      ADD_FAILURE() << "INKCART_FLAG_SHARD=" << shard << ": expected I/N with 0 <= I < N";
      return std::vector<bool>(Effects().size(), false);
    }
  }
  const auto& effects = Effects();
  std::vector<size_t> order(effects.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return ScriptWeight(effects[a].script) > ScriptWeight(effects[b].script);
  });
  std::vector<int> load(count, 0);
  std::vector<std::set<std::string>> bases(count);
  std::vector<bool> mine(effects.size(), false);
  for (size_t i : order) {
    const std::string baseKey = std::string(effects[i].config) + "|" + effects[i].script;
    const int weight = ScriptWeight(effects[i].script);
    auto cost = [&](int s) { return load[s] + weight + (bases[s].count(baseKey) ? 0 : weight); };
    int best = 0;
    for (int s = 1; s < count; ++s)
      if (cost(s) < cost(best)) best = s;
    load[best] = cost(best);
    bases[best].insert(baseKey);
    mine[i] = best == index;
  }
  return mine;
}

class FlagEffects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    flags = BoolFlags();
    mine = RowsOfThisShard();
    const Value standard = engine::assets::Assets::ReadJson("remote-configs/standard.json");
    // A folder of this process's own: other checkouts may run the same test at the same time.
    const fs::path root = fs::temp_directory_path() / ("inkcart-flag-effects-" + std::to_string(getpid()));
    // One run of the standard game per script and extra setting, and one per flag turned over.
    struct Job {
      std::string key;
      fs::path folder;
      Value config;
      std::string script;
      int weight;
    };
    std::vector<Job> jobs;
    std::set<std::string> bases;
    int n = 0;
    for (size_t row = 0; row < Effects().size(); ++row) {
      if (!mine[row]) continue;
      const Effect& e = Effects()[row];
      const Value extra = *e.config ? engine::json::Parse(e.config) : Value::MakeObject();
      const Value base = Merge(standard, extra);
      const std::string baseKey = std::string(e.config) + "|" + e.script;
      const int weight = ScriptWeight(e.script);
      if (bases.insert(baseKey).second)
        jobs.push_back({baseKey, root / std::to_string(n++), base, e.script, weight});
      auto it = flags.find(e.flag);
      if (it == flags.end()) continue;
      Value item = Value::MakeObject();
      item.Set(it->second.field, !FlagOnIn(base, it->second));
      Value turned = Value::MakeObject();
      turned.Set(it->second.item, item);
      jobs.push_back(
          {baseKey + "|" + e.flag, root / std::to_string(n++), Merge(base, turned), e.script, weight});
      onInBase[e.flag] = FlagOnIn(base, it->second);
    }
    // A few games at a time, each a process of its own on one core: the longest first, and a game starts
    // as soon as one ends.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const Job& a, const Job& b) { return a.weight > b.weight; });
    constexpr size_t kAtOnce = 3;
    std::vector<Played> played(jobs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> players;
    for (size_t p = 0; p < kAtOnce; ++p)
      players.emplace_back([&] {
        for (size_t j; (j = next++) < jobs.size();)
          played[j] = Play(jobs[j].folder, jobs[j].config, jobs[j].script);
      });
    for (std::thread& player : players) player.join();
    for (size_t j = 0; j < jobs.size(); ++j) runs[jobs[j].key] = std::move(played[j]);
    fs::remove_all(root);
  }

  static inline std::map<std::string, FlagField> flags;
  static inline std::vector<bool> mine;  // per row of Effects(): played by this process
  static inline std::map<std::string, bool> onInBase;
  static inline std::map<std::string, Played> runs;
};

TEST_F(FlagEffects, EveryBoolFlagHasARowOrIsReadByNoRule) {
  std::set<std::string> rows;
  for (const Effect& e : Effects()) {
    EXPECT_TRUE(flags.count(e.flag)) << e.flag << " is no bool flag";
    EXPECT_TRUE(rows.insert(e.flag).second) << e.flag << " has two rows";
  }
  for (const auto& [name, field] : flags) {
    const int places = rows.count(name) + kWithoutEffect.count(name) + kNotTraced.count(name);
    EXPECT_EQ(places, 1) << name << " needs exactly one of: a row, no effect, not traced";
  }
  EXPECT_EQ(flags.size(), 69u);
}

TEST_F(FlagEffects, EachFlagShowsItsEffectOnAndNotOff) {
  for (size_t row = 0; row < Effects().size(); ++row) {
    const Effect& e = Effects()[row];
    if (!mine[row] || !flags.count(e.flag)) continue;
    const std::string baseKey = std::string(e.config) + "|" + e.script;
    const Played& base = runs[baseKey];
    const Played& turned = runs[baseKey + "|" + e.flag];
    ASSERT_TRUE(base.error.empty()) << "the standard game failed:\n" << base.error;
    EXPECT_TRUE(turned.error.empty()) << e.flag << " turned over, the game failed:\n" << turned.error;
    const Played& on = onInBase[e.flag] ? base : turned;
    const Played& off = onInBase[e.flag] ? turned : base;
    const bool reversed = e.evidence[0] == '!';
    const std::string evidence = e.evidence + (reversed ? 1 : 0);
    const bool holds = reversed ? (off.seen.count(evidence) && !on.seen.count(evidence))
                                : (on.seen.count(evidence) && !off.seen.count(evidence));
    EXPECT_TRUE(holds) << e.flag << ": expected " << e.evidence
                       << "\n  only with it on:" << Difference(on.seen, off.seen)
                       << "\n  only with it off:" << Difference(off.seen, on.seen);
  }
}

}  // namespace
