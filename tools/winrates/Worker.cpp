#include "winrates/Worker.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/Options.h"
#include "app/Session.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "platform/sdk/Sdk.h"
#include "playtest/Bot.h"
#include "playtest/HeadlessDriver.h"
#include "playtest/NetworkSteps.h"
#include "playtest/PageSteps.h"
#include "playtest/Script.h"

namespace winrates {

namespace {

using core::controller::GameController;

// Past the predefined first levels, and neither a boss nor a hard-enemy level.
constexpr int kGamesWin = 10;

void Send(int fd, const Pairing& p, int result) {
  const std::string line = fmt::format("{}\t{}\t{}\n", p.blueprint, p.enemy, result);
  if (write(fd, line.data(), line.size()) < 0) std::exit(1);
}

// Every tenth level is a boss's, in the bosses' order.
constexpr int kGamesToBoss = 10;

// "Prefabs/Bosses/boss_N" to N, or -1.
int BossNumber(const std::string& path) {
  const auto at = path.rfind('_');
  return at == std::string::npos ? -1 : std::atoi(path.c_str() + at + 1);
}

// Names the pairing as the pending revenge, or moves to the boss's level, and reloads the round, so the
// level choice builds it.
bool LoadPairing(playtest::Runner& runner, const Pairing& p, bool boss) {
  auto record = core::save::SaveManager::Get().Load();
  if (boss) {
    record->gamesWin = kGamesToBoss * (BossNumber(p.enemy) + 1) - 1;
    record->revancheData.reset();
  } else {
    record->gamesWin = kGamesWin;
    core::save::PairPlayerEnemy pair;
    pair.enemyId = p.enemy;
    pair.enemyName = "Rival";
    pair.playerIndex = p.blueprintIndex;
    record->revancheData = pair;
  }
  GameController* gc = GameController::Inst();
  if (!gc) return false;
  bool loaded = false;
  auto subscription = engine::scene::Engine::Get().sceneLoaded.Subscribe([&](auto&) { loaded = true; });
  gc->Save();
  gc->ReloadScene();
  return runner.WaitUntil(
      [&] {
        const GameController* now = GameController::Inst();
        return loaded && now && now->dataLoaded() && now->State() == core::controller::States::draw;
      },
      30);
}

int FightResult(const Pairing& p, bool boss) {
  const auto record = core::save::SaveManager::Get().Load();
  const std::string enemyId = boss ? fmt::format("boss {}", BossNumber(p.enemy)) : p.enemy;
  if (record->lastEnemies.empty() || record->lastEnemies.back() != enemyId) return -1;
  if (boss) return record->lastFights.back() ? 1 : 0;
  if (record->lastPlayers.empty() || record->lastPlayers.back() != p.blueprint) return -1;
  return record->lastFights.back() ? 1 : 0;
}

}  // namespace

int RunWorker(const WorkerDef& def, const std::vector<Pairing>& pairings) {
  engine::base::Log::SetSink([](engine::base::LogLevel, std::string_view) {});
  std::cout.setstate(std::ios::failbit);  // the bot's own tallies
  engine::time::Clock::SetVirtual(*engine::time::DateTime::ParseIso("2026-12-29T10:00:00"));
  platform::sdk::Sdk::Get().reachability.SetOverride(true);
  playtest::InstallPageStandIn();     // as in playtest: no browser behind the measured fights
  playtest::InstallVirtualNetwork();  // nor any request leaving the machine
  app::Options options;
  options.dataDir = def.dataDir;
  options.remoteConfig = def.remoteConfig;
  options.seed = def.seed;
  std::string error;
  auto session = app::Session::Start(options, error);
  if (!session) {
    std::cerr << "winrates: " << error << "\n";
    return 1;
  }
  {
    playtest::HeadlessDriver driver(*session);
    playtest::Runner runner(driver);
    playtest::AddRoundsStep(runner);
    if (runner.Run(playtest::ParseScript("wait 2\ntap PrivacyAcceptButton\nwait 3\n")) != 0) return 1;
    const auto round = playtest::ParseScript("rounds 1\n");
    for (const Pairing& p : pairings)
      for (int f = 0; f < def.fights; ++f) {
        const bool ok = LoadPairing(runner, p, def.bosses);
        if (!ok || runner.Run(round) != 0) {
          Send(def.outFd, p, -1);
          continue;
        }
        Send(def.outFd, p, FightResult(p, def.bosses));
        std::fflush(stdout);  // the bot's line on how the fight ended; the worker ends by _Exit
      }
  }
  session.reset();
  return 0;
}

}  // namespace winrates
