/*
 * Times four steps on a large saved game: turning it into text, reading that text back, saving it
 * through a manager and scrambling the text. The benchmarks share one record builder and one fixed
 * instant, so their figures describe the same payload. Each prepares its input before the timed
 * loop, so that building the record stays out of the measurement.
 */
#include <benchmark/benchmark.h>

#include "core/save/SaveManager.h"
#include "core/save/SaveText.h"
#include "engine/base/Log.h"
#include "platform/prefs/MemoryPreferences.h"

namespace {
using core::save::Quest;
using core::save::SaveGame;
using engine::time::DateTime;

// The dates below are offsets from this fixed instant, so the record does not change with the day
// the benchmark runs.
const DateTime kNow = DateTime::FromCivil(2027, 6, 1, 18, 30, 0);

// A player some months in: every quest kind, full skin lists, a built base, many parts and keys.
SaveGame LateGame() {
  SaveGame r;
  r.Coins = 184'220;
  r.gamesWin = 912;
  r.gamesPlayed = 1430;
  r.firstTimeGameLaunched = DateTime::FromCivil(2026, 12, 29, 9, 12, 3.5);
  r.upgrades = {38, 41, 35, 40};
  for (auto* list :
       {&r.unlockedHats, &r.unlockedWheels, &r.unlockedBalls, &r.unlockedChars, &r.unlockedFlags})
    list->assign(64, true);
  r.unlockedWeapons = std::vector<bool>(40, true);
  for (int k = 1; k <= 21; ++k) {
    Quest q;
    q.type = static_cast<Quest::Types>(k);
    q.caption = "Quest caption number " + std::to_string(k);
    q.baseValue = 3.5f;
    q.multValue = 1.25f;
    q.targetValue = 17.5f;
    q.currentValue = 4.75f;
    q.level = 23;
    // Cooldowns end 600 seconds apart, all after kNow: the last, k = 21, ends 12600 seconds (3.5
    // hours) later.
    q.cooldownTime = kNow.AddSeconds(k * 600.0);
    r.quests.push_back(q);
  }
  std::map<std::string, int> lessons;
  for (int i = 0; i < 20; ++i) lessons["lesson_" + std::to_string(i)] = i;
  r.lessonData.FromDictionary(lessons);
  r.updatedQuests.FromDictionary({{Quest::Types::winXTimes, 2}, {Quest::Types::drawXMeters, 12.5f}});
  for (int i = 0; i < 30; ++i) r.leagueNames.push_back("Player name " + std::to_string(i));
  for (int i = 0; i < SaveGame::kBoosterKinds; ++i) r.boosters[i] = kNow.AddSeconds(-i * 3600.0);
  // The remainder runs from 0 to 6, so zero values are in the payload too: 18 of the 120 entries
  // hold 0.
  for (int i = 0; i < 120; ++i) r.cartParts["part_" + std::to_string(i)] = i % 7;
  r.buildMatrix = std::vector<std::vector<int>>(32, std::vector<int>(32, 3));
  for (int i = 0; i < 30; ++i)
    r.timerStorage["offer_timer_" + std::to_string(i)] = kNow.AddSeconds(-i * 97.0);
  for (int i = 0; i < 20; ++i) r.intStorage["counter_" + std::to_string(i)] = i * 11;
  for (int i = 0; i < 20; ++i) r.flags["flag_" + std::to_string(i)] = i % 2 == 0;
  // The flag is false for i = 0, 3, 6 and 9, which mixes four false results with six true ones.
  for (int i = 0; i < 10; ++i) r.AddFightResult(i % 3 != 0, "enemy_cart_" + std::to_string(i), "Cart 4");
  r.revancheData = core::save::PairPlayerEnemy{"Rex", "enemy_cart_9", 3, 44, {2, 5, 1}, {}, 2, 1};
  return r;
}

void BM_SaveRecordToText(benchmark::State& state) {
  const SaveGame record = LateGame();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = core::save::ToStoredText(record, kNow);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveRecordToText)->Unit(benchmark::kMicrosecond);

void BM_ReadStoredText(benchmark::State& state) {
  const std::string text = core::save::ToStoredText(LateGame(), kNow);
  for (auto _ : state) benchmark::DoNotOptimize(core::save::ReadStoredText(text));
}
BENCHMARK(BM_ReadStoredText)->Unit(benchmark::kMicrosecond);

// A whole Save through the manager; the counter shows that each save flushes the store exactly once.
void BM_SaveFlushesOnce(benchmark::State& state) {
  // Log messages are dropped during the run so that writing them is not timed. The former sink
  // goes back at the end, or later benchmarks would stay silent.
  auto previous = engine::base::Log::SetSink([](engine::base::LogLevel, std::string_view) {});
  platform::prefs::MemoryPreferences prefs;
  core::save::SaveManager saves(prefs, {.exportKey = "Bench1"});
  auto record = std::make_shared<SaveGame>(LateGame());
  int64_t saves_made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(saves.Save(record));
    ++saves_made;
  }
  // Both counts start afresh whenever the library calls this function, as it may with different
  // iteration counts. 500 flushes over 500 saves give 1.0, and a second flush in each save would
  // give 2.0.
  state.counters["flushes_per_save"] = static_cast<double>(prefs.flushes) / static_cast<double>(saves_made);
  engine::base::Log::SetSink(previous);
}
BENCHMARK(BM_SaveFlushesOnce)->Unit(benchmark::kMicrosecond);

void BM_ExportScrambled(benchmark::State& state) {
  platform::prefs::MemoryPreferences prefs;
  core::save::SaveManager saves(prefs, {.exportKey = "Bench1"});
  const std::string text = core::save::ToStoredText(LateGame(), kNow);
  for (auto _ : state) benchmark::DoNotOptimize(saves.Crypt(text));
}
BENCHMARK(BM_ExportScrambled)->Unit(benchmark::kMicrosecond);

}  // namespace
