/*
 * Builds a complete GameController in a one-scene engine, with fakes in place of its shell, level
 * and quests that record what the controller tells them. Saves live in memory, and the SDK writes
 * its analytics log to a temporary folder that tests read back as text. A test usually sets items
 * with Configure, calls StartGame and then moves time with Frames. Engine, SDK, preferences and
 * save manager are process-wide, so SetUp installs them and TearDown detaches them again.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Engine.h"
#include "platform/sdk/Sdk.h"
#include "support/MemoryPreferences.h"

namespace core::controller::testing {

// Coin captions are kept in order, so a test can check the last one shown; rankUp is set by the
// test and read by the controller.
struct FakeShell : ShellHooks {
  std::vector<int> coinCaptions;
  int moneyPopups = 0;
  bool rankUp = false;
  void UpdateCoinsVisual(int coins) override { coinCaptions.push_back(coins); }
  void NotEnoughMoneyPopup() override { ++moneyPopups; }
  bool RankUp() const override { return rankUp; }
};

struct FakeLevel : LevelHooks {
  GameController* gc = nullptr;
  FightFacts fight{
      .enemyId = "EnemyCart_3", .enemyName = "Rusty", .playerId = "Blueprint_1", .playerName = "Player"};
  bool battle = false;  // a battle sequence
  // Stands in for a level that is ready at once: the fight goes straight to play, with no
  // countdown to wait for.
  void OnStartFight() override { gc->SetState(States::play); }
  FightFacts Fight() const override { return fight; }
  bool IsBattle() const override { return battle; }
};

struct FakeQuests : QuestHooks {
  std::vector<std::pair<save::Quest::Types, float>> updates;
  void UpdateQuest(save::Quest::Types type, float amount, bool reset) override {
    // A reset is recorded as -1 whatever amount came with it, so one list can show both progress
    // and resets.
    updates.emplace_back(type, reset ? -1.0f : amount);
  }
};

// One game scene with a controller whose shell, level and quests are fakes; a fresh save store, SDK and
// analytics log in a folder of the test's own.
class ControllerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() /
             ("inkcart-controller-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<save::SaveManager>(prefs, save::SaveSettings{.exportKey = "k3y!ab"});
    save::SaveManager::Set(saves.get());
    platform::sdk::SdkSettings sdk;
    sdk.preferences = &prefs;
    sdk.dataFolder = folder;
    sdk.initSeconds = 0;
    platform::sdk::Sdk::Get().Start(std::move(sdk));
    platform::sdk::Sdk::Get().privacy.Choose({.ads = false, .analytics = true});
    auto& engine = engine::scene::Engine::Get();
    engine.Reset();
    // Runs at each load of the scene, so gc and level.gc move to the new controller. A pointer to
    // the controller kept by a test across a load is stale. The hooks are bound here because every
    // new controller starts without them.
    engine.RegisterScene("Game", [this](engine::scene::Scene& scene) {
      gc = &scene.Create("GameController").Add<GameController>();
      gc->hooks.shell.Bind(&shell);
      gc->hooks.level.Bind(&level);
      gc->hooks.quests.Bind(&quests);
      level.gc = gc;
      ++loads;
    });
  }
  void TearDown() override {
    // The engine goes first, because its controllers still point to the fakes and the saves. The
    // SDK is then restarted with plain settings, so that it lets go of prefs and the folder before
    // the folder is deleted.
    engine::scene::Engine::Get().Reset();
    config::RemoteConfigsLoader::ResetToDefaults();
    platform::sdk::Sdk::Get().Start({});
    save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
    std::filesystem::remove_all(folder);
  }

  // Loads the game scene on the record given (none: a first launch) and runs its first frame.
  void StartGame(const save::SaveGame* record = nullptr) {
    if (record) {
      // Saves a copy, so play does not alter the caller's record. Clearing the cache makes the
      // game start from what was stored. With no record given the store is left as it is, so a
      // second call in one test continues from the earlier save.
      saves->Save(std::make_shared<save::SaveGame>(*record));
      saves->ClearCache();
    }
    engine::scene::Engine::Get().LoadScene("Game");
    Frames(2);  // a load asked for during a scene happens at the end of that frame
  }
  void Frames(int count, float seconds = 1.0f / 60) {
    for (int i = 0; i < count; ++i) {
      // The SDK moves before the engine and by the same time, so an ad that closes in this step is
      // seen by the scene in the same step.
      platform::sdk::Sdk::Get().Tick(seconds);
      engine::scene::Engine::Get().Frame(seconds);
    }
  }
  template <class Item, class Edit>
  static void Configure(Edit edit) {
    // Starts from a default item each time, so a second call for the same item drops the edits of
    // the first and must repeat those it still needs.
    Item item;
    edit(item);
    config::RemoteConfigsLoader::Replace<Item>(std::make_shared<const Item>(item));
  }
  // The names of the analytics events written so far, in order.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    std::ifstream in(folder / platform::sdk::AnalyticsLog::kFileName);
    for (std::string line; std::getline(in, line);) {
      const auto at = line.find("\"event\":\"");
      // The searched text, from the quote before event to the one opening the value, is 9
      // characters long; the name runs from there to the next quote.
      if (at != std::string::npos) names.push_back(line.substr(at + 9, line.find('"', at + 9) - at - 9));
    }
    return names;
  }
  std::vector<std::string> EventLines(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(folder / platform::sdk::AnalyticsLog::kFileName);
    for (std::string line; std::getline(in, line);)
      if (line.find("\"event\":\"" + name + "\"") != std::string::npos) lines.push_back(line);
    return lines;
  }

  std::filesystem::path folder;
  support::MemoryPreferences prefs;
  // Declared after prefs, which it works on, so it is destroyed before them.
  std::unique_ptr<save::SaveManager> saves;
  FakeShell shell;
  FakeLevel level;
  FakeQuests quests;
  GameController* gc = nullptr;
  int loads = 0;  // of the game scene
};

}  // namespace core::controller::testing
