/*
 * Turns the number of won rounds, the saved revenge and the settings into one LevelPlan of arenas,
 * enemies and a player. Choose clears the shared plan_, runs the first rule that applies, and each
 * rule's Init method writes its findings into plan_. A rule may leave the enemy or the player
 * empty; EnsurePlayerAndEnemyInitialized then fills the gap from the predefined pair of that level
 * or at random. Nothing is loaded or built here: templates are named by path and checked through
 * the catalog. Draws come from the one shared random_, so moving a draw changes the results of
 * those after it for a given generator state.
 */
#include "battle/match/LevelChoice.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/Log.h"

namespace battle::match {

using core::save::PairPlayerEnemy;
using engine::base::Log;

LevelChoice::LevelChoice(const MatchContent& content, LevelSettings settings,
                         const TemplateCatalog& templates, const OpponentNames& names,
                         engine::base::Random& random)
    : content_(content),
      settings_(std::move(settings)),
      templates_(templates),
      names_(names),
      random_(random) {}

// The level about to be played is gamesWin + 1, and it is a boss level when gamesToBoss divides
// it: with gamesToBoss 5, gamesWin 4 and 9 give levels 5 and 10. The test for gamesToBoss > 0 must
// stand before the modulo, and gamesWin > 0 keeps level 1 free of bosses even when gamesToBoss is
// 1.
bool LevelChoice::BossFightCondition(int gamesWin, const LevelSettings& s) {
  return s.bossFight && gamesWin > 0 && s.gamesToBoss > 0 && (gamesWin + 1) % s.gamesToBoss == 0;
}

// The list holds positions within a boss cycle, not level numbers. With gamesToBoss 5 and a list
// of {3}, levels 3, 8 and 13 are hard once enough rounds are won. The position of a boss level is
// 0, so an entry equal to gamesToBoss never matches.
bool LevelChoice::IsHardEnemyLevel(int gamesWin) const {
  if (!settings_.hardEnemiesEnabled || gamesWin < settings_.hardEnemiesStartFromXWins) return false;
  if (settings_.gamesToBoss <= 0) return false;
  const auto& every = settings_.hardEnemiesEveryXLevel;
  return std::find(every.begin(), every.end(), (gamesWin + 1) % settings_.gamesToBoss) != every.end();
}

bool LevelChoice::ExtraBlueprintsCondition() {
  return random_.Value() < settings_.extraBlueprintsProbability;
}

const std::vector<PredefinedPair>& LevelChoice::ActivePredefinedPairs() const {
  // The method returns a reference, so the empty result has to outlive the call.
  static const std::vector<PredefinedPair> none;
  const auto& sets = content_.predefinedPairsSets;
  if (sets.empty()) {
    Log::Warning("No predefined pairs sets found.");
    return none;
  }
  const int i = settings_.startingPairsSet;
  if (i < 0 || i >= static_cast<int>(sets.size())) {
    Log::Warning("Invalid predefined pairs set index: {}. Using first set.", i);
    return sets.front();
  }
  return sets[static_cast<size_t>(i)];
}

const std::vector<std::string>& LevelChoice::ActiveBlueprintSet() const {
  static const std::vector<std::string> none;
  const auto& sets = content_.blueprintSets;
  if (sets.empty()) {
    Log::Warning("No blueprint sets are defined.");
    return none;
  }
  const int i = settings_.blueprintsSet;
  if (i < 0 || i >= static_cast<int>(sets.size())) {
    Log::Warning("Blueprint set index {} is out of range. Defaulting to index 0.", i);
    return sets.front();
  }
  return sets[static_cast<size_t>(i)];
}

LevelPlan LevelChoice::Choose(int gamesWin, const PairPlayerEnemy* revenge) {
  plan_ = {};
  // A saved revenge counts only while the feature is on; otherwise the pointer is never read.
  const bool revengePending = settings_.revancheEnabled && revenge;
  const float target = settings_.matchFirstLevelsTargetWinrate;
  // One predefined pair stands for one opening level: with 3 pairs, gamesWin 0, 1 and 2 are first
  // levels.
  const int pairs = static_cast<int>(ActivePredefinedPairs().size());
  if (settings_.setsEnabled) {
    plan_.kind = LevelKind::sequence;
    InitEnemySequence(SequenceLength());
    plan_.player = InitRandomPlayer();
  } else if (gamesWin < pairs && !(revengePending && target > 0)) {
    plan_.kind = LevelKind::firstLevel;
    plan_.arenas.push_back(InitDefaultArena(gamesWin));
    // Without a target, neither enemy nor player is set here, and the completion step takes both
    // from the predefined pair.
    if (target > 0) {
      if (gamesWin < 1)
        InitVeryFirstLevel();
      else
        TryMatchupForFirstLevels(gamesWin);
    }
  } else if (BossFightCondition(gamesWin, settings_) && InitBossLevel(gamesWin)) {
    plan_.kind = LevelKind::boss;
  } else if (revengePending) {
    plan_.kind = LevelKind::revenge;
    InitRevancheLevel(*revenge, gamesWin);
  } else if (ExtraBlueprintsCondition() && !content_.extraBlueprints.empty()) {
    plan_.kind = LevelKind::extraBlueprint;
    InitExtraBlueprint(gamesWin);
  } else if (settings_.matchEnabled) {
    plan_.kind = LevelKind::matchmaking;
    InitMatchmakingLevel(gamesWin);
  } else {
    plan_.kind = LevelKind::random;
    InitRandomLevel(gamesWin);
  }
  // Must run after every rule, since several of them return early with an enemy or a player still
  // missing.
  EnsurePlayerAndEnemyInitialized(gamesWin);
  return plan_;
}

int LevelChoice::SequenceLength() const {
  const int given = settings_.setsLength;
  if (given >= 1 && given <= kMaxSequenceLength) return given;
  // The fallback is the default member value of LevelSettings, so changing that default changes it
  // here too; it is not checked against the limits again.
  const int fallback = LevelSettings{}.setsLength;
  if (given < 1)
    Log::Warning("Battle sequence length {} is below 1. Using {}.", given, fallback);
  else
    Log::Warning("Battle sequence length {} is above {}. Using {}.", given, kMaxSequenceLength, fallback);
  return fallback;
}

// The result is used as an index without another check, so the content must hold at least one
// arena set.
int LevelChoice::ArenaSetIndex() const {
  const int set = settings_.arenaSet;
  if (set >= 0 && set < static_cast<int>(content_.arenaSets.size())) return set;
  Log::Warning("Arena set index {} is out of range. Using set 0.", set);
  return 0;
}

void LevelChoice::InitEnemySequence(int seqLength) {
  // Without dedicated battle arenas the sequence draws from the first arena set, whatever set the
  // settings select. The same arena may be drawn more than once.
  const auto& pool = content_.battleArenas.empty() ? content_.arenaSets.front() : content_.battleArenas;
  for (int i = 0; i < seqLength; ++i) {
    ArenaPlan arena;
    arena.path = pool[static_cast<size_t>(random_.Range(0, static_cast<int>(pool.size())))];
    // Arenas stand in a row along x: number 0 at 0, number 2 at twice kSequenceArenaSpacing. Enemy
    // i is tied to arena i, so both lists must grow together.
    arena.offsetX = static_cast<float>(i) * kSequenceArenaSpacing;
    plan_.arenas.push_back(arena);
    plan_.enemies.push_back(InitRandomEnemy(false, i));
  }
}

void LevelChoice::UseMatchData(const core::save::SaveGame* history, MatchMaker::TableSource table) {
  history_ = history;
  table_ = std::move(table);
}

// Builds a new matcher on each call from the current settings. Blueprints go in as template names
// because the table's player keys are compared in that form; table_ is passed without a move so
// that the next call still has it.
MatchMaker LevelChoice::Matcher() {
  MatchMaker::Inputs in;
  for (const std::string& path : ActiveBlueprintSet()) in.blueprints.push_back(TemplateName(path));
  in.history = history_;
  in.lastXFights = settings_.matchBasedOnLastXFights;
  in.targetWinRate = settings_.matchTargetWinRate;
  return MatchMaker(std::move(in), random_, table_);
}

// Accepts a matchmaker's answer only if the catalog knows a template under that id, which then
// serves as both path and id. On failure it returns nothing and leaves plan_ alone, so the caller
// chooses the replacement. An empty nickname is replaced by a random one.
std::optional<EnemyPlan> LevelChoice::InitMatchEnemy(const std::optional<std::string>& enemyId,
                                                     std::string nickname) {
  const std::string id = enemyId.value_or("");
  if (id.empty() || !templates_.Exists(id)) {
    Log::Warning("Matchmaker returned invalid enemyId: {}, fallback to random enemy", id);
    return std::nullopt;
  }
  if (nickname.empty()) nickname = names_.RandomName(random_);
  EnemyPlan e = InitEnemy(id, std::move(nickname), id, -1);
  e.look = EnemyLook::asTemplate;
  return e;
}

// The player comes first because the search needs a blueprint to match against. If no row or
// template is found, the player stays in plan_ and the completion step adds the enemy of the first
// pair.
void LevelChoice::InitVeryFirstLevel() {
  const auto& pairs = ActivePredefinedPairs();
  if (pairs.empty()) return;
  if (!pairs.front().player.empty()) plan_.player = InitPlayer(pairs.front().player, 0);
  if (plan_.player.empty()) return;
  MatchMaker matcher = Matcher();
  const auto row = matcher.FindEnemyByWinRate(TemplateName(plan_.player.path),
                                              settings_.matchFirstLevelsTargetWinrate, settings_.matchSpread);
  if (!row) return;
  if (auto e = InitMatchEnemy(row->enemyKey, pairs.front().enemyName)) {
    plan_.enemies.push_back(std::move(*e));
    Log::Info("Loaded special matchup for first level, enemyID: {}, playerIndex: {}", row->enemyKey,
              plan_.player.index);
  }
}

void LevelChoice::TryMatchupForFirstLevels(int gamesWin) {
  const float target = settings_.matchFirstLevelsTargetWinrate;
  // Accepts table rows within 0.05 of the target: a target of 0.6 reads from 0.55 to 0.65.
  const auto rows = Matcher().LoadFromCsv(target - 0.05f, target + 0.05f);
  if (!rows || rows->empty()) return;
  const Matchup& row = (*rows)[static_cast<size_t>(random_.Range(0, static_cast<int>(rows->size())))];
  const auto& set = ActiveBlueprintSet();
  // The row names its player by template name while a player plan needs the index in the active
  // set, hence the search. Both sides are checked before either is written, so a failed match
  // leaves the whole predefined pair to the completion step.
  int index = -1;
  for (size_t i = 0; i < set.size(); ++i)
    if (TemplateName(set[i]) == row.playerKey) index = static_cast<int>(i);
  if (index < 0 || !templates_.Exists(row.enemyKey)) {
    Log::Warning("Failed to generate matchup for target winrate: {} (playerKey: {}, enemyKey: {})", target,
                 row.playerKey, row.enemyKey);
    return;
  }
  const auto& pairs = ActivePredefinedPairs();
  std::string name =
      gamesWin < static_cast<int>(pairs.size()) ? pairs[static_cast<size_t>(gamesWin)].enemyName : "";
  EnemyPlan e = InitEnemy(row.enemyKey, std::move(name), row.enemyKey, -1);
  e.look = EnemyLook::asTemplate;
  plan_.enemies.push_back(std::move(e));
  plan_.player = InitPlayer(index);
  Log::Info(
      "Loaded special matchup for first {} levels with target winrate: {}, enemyID: {}, playerIndex: {}",
      pairs.size(), target, row.enemyKey, index);
}

bool LevelChoice::InitBossLevel(int gamesWin) {
  // Bosses are numbered from 0 by completed cycles: with gamesToBoss 5, gamesWin 9 gives 10 / 5 -
  // 1 = 1. BossFightCondition must have passed first, as it rules out a zero divisor. From 22 on,
  // one of the numbers 0 to 21 is drawn instead.
  int n = (gamesWin + 1) / settings_.gamesToBoss - 1;
  if (n >= 22) n = random_.Range(0, 22);
  const std::string path = fmt::format("Prefabs/Bosses/boss_{}", n);
  const std::optional<BossInfo> boss = templates_.Boss(path);
  if (!boss) {
    Log::Warning("Boss template {} is missing; level {} is an ordinary level.", path, gamesWin + 1);
    return false;
  }
  plan_.isBossLevel = true;
  ArenaPlan arena;
  if (boss->arenaID >= 0 && boss->arenaID < static_cast<int>(content_.bossArenas.size())) {
    arena.path = content_.bossArenas[static_cast<size_t>(boss->arenaID)];
    plan_.arenas.push_back(arena);
  } else {
    Log::Warning("Boss {} names arena {}, which is not a boss arena; using an ordinary arena.", n,
                 boss->arenaID);
    plan_.arenas.push_back(InitDefaultArena(gamesWin));
  }
  // The id must begin with "boss " because LevelManager::BuildEnemy recognises a boss cart by that
  // prefix.
  plan_.enemies.push_back(InitEnemy(path, boss->name, fmt::format("boss {}", n), -1));
  plan_.enemies.back().look = EnemyLook::asTemplate;
  plan_.player = InitRandomPlayer();
  return true;
}

void LevelChoice::InitRevancheLevel(const PairPlayerEnemy& saved, int gamesWin) {
  const auto& sets = content_.arenaSets;
  // The saved position is checked against today's arena sets, which may have shrunk. An index of
  // -1, as arenas taken from an override carry, also ends in the ordinary arena choice.
  if (saved.arenaSet >= 0 && saved.arenaIndex >= 0 && saved.arenaSet < static_cast<int>(sets.size()) &&
      saved.arenaIndex < static_cast<int>(sets[static_cast<size_t>(saved.arenaSet)].size())) {
    plan_.arenas.push_back({sets[static_cast<size_t>(saved.arenaSet)][static_cast<size_t>(saved.arenaIndex)],
                            saved.arenaSet, saved.arenaIndex});
    Log::Info("Loaded revanche saved arena: arenaSet: {}, arenaIndex: {}", saved.arenaSet, saved.arenaIndex);
  } else {
    plan_.arenas.push_back(InitDefaultArena(gamesWin));
  }
  if (saved.enemyId.empty()) {
    plan_.enemies.push_back(InitRandomEnemy(IsHardEnemyLevel(gamesWin)));
  } else if (!templates_.Exists(saved.enemyId)) {
    // A predefined, boss or removed enemy has no template under its id: fight a random one rather than
    // failing at every start.
    Log::Warning("Revanche enemy {} cannot be loaded, loaded random enemy", saved.enemyId);
    plan_.enemies.push_back(InitRandomEnemy(IsHardEnemyLevel(gamesWin)));
  } else {
    EnemyPlan e = InitEnemy(saved.enemyId, saved.enemyName, saved.enemyId, saved.flag);
    // A saved look needs both the indices and the types; with either list empty the enemy gets a
    // random look.
    const bool hasLook = !saved.enemySkinIndices.empty() && !saved.enemySkinTypes.empty();
    e.look = hasLook ? EnemyLook::saved : EnemyLook::random;
    e.saved = saved;
    plan_.enemies.push_back(std::move(e));
  }
  // An index of -1 means no known blueprint and draws one. Another index outside the set yields an
  // empty plan, which the completion step fills.
  plan_.player = saved.playerIndex == -1 ? InitRandomPlayer() : InitPlayer(saved.playerIndex);
  Log::Info("Loaded revanche opponent: enemyID: {}, playerIndex: {}", plan_.enemies.back().id,
            plan_.player.index);
}

void LevelChoice::InitExtraBlueprint(int gamesWin) {
  plan_.arenas.push_back(InitDefaultArena(gamesWin));
  plan_.enemies.push_back(InitRandomEnemy(IsHardEnemyLevel(gamesWin)));
  const auto& extra = content_.extraBlueprints;
  plan_.player = InitPlayer(extra[static_cast<size_t>(random_.Range(0, static_cast<int>(extra.size())))], -1);
  Log::Info("Loaded extra blueprints, enemyID: {}, playerIndex: {}", plan_.enemies.back().id,
            plan_.player.index);
}

void LevelChoice::InitMatchmakingLevel(int gamesWin) {
  plan_.arenas.push_back(InitDefaultArena(gamesWin));
  plan_.player = InitRandomPlayer();
  std::optional<std::string> key;
  // The enemy is searched for this very blueprint, so the player has to be drawn before. With no
  // blueprints, key stays empty and InitMatchEnemy rejects it.
  if (!plan_.player.empty())
    key = Matcher().FindEnemyDDA(TemplateName(plan_.player.path), settings_.matchSpread);
  if (auto e = InitMatchEnemy(key, "")) {
    plan_.enemies.push_back(std::move(*e));
    // Reading *key is valid here because InitMatchEnemy returns an enemy only for a non-empty id.
    Log::Info("Loaded DDA enemy: enemyID: {}, playerIndex: {}", *key, plan_.player.index);
    return;
  }
  plan_.enemies.push_back(InitRandomEnemy(IsHardEnemyLevel(gamesWin)));
  Log::Info("DDA failed, loaded random enemy for level {}", gamesWin + 1);
}

void LevelChoice::InitRandomLevel(int gamesWin) {
  plan_.arenas.push_back(InitDefaultArena(gamesWin));
  plan_.enemies.push_back(InitRandomEnemy(IsHardEnemyLevel(gamesWin)));
  plan_.player = InitRandomPlayer();
  Log::Info("Loaded random pair: enemyID: {}, playerIndex: {}", plan_.enemies.back().id, plan_.player.index);
}

// Fills only what is missing, so a chosen enemy can be joined by the pair's player and the
// reverse. The pair of this level is tried first, then a random choice. With an empty blueprint
// set the player can still end up empty, and LevelManager::BuildPlayer then returns null.
void LevelChoice::EnsurePlayerAndEnemyInitialized(int gamesWin) {
  if (plan_.arenas.empty()) plan_.arenas.push_back(InitDefaultArena(gamesWin));
  const auto& pairs = ActivePredefinedPairs();
  if (gamesWin >= 0 && gamesWin < static_cast<int>(pairs.size())) {
    const PredefinedPair& pair = pairs[static_cast<size_t>(gamesWin)];
    if (!pair.enemy.empty() && plan_.enemies.empty() && templates_.Exists(pair.enemy)) {
      plan_.enemies.push_back(
          InitEnemy(pair.enemy, pair.enemyName, "predefEnemy_" + TemplateName(pair.enemy), pair.flag));
      plan_.enemies.back().look = EnemyLook::asTemplate;
      Log::Info("Loaded enemy from predef pair, enemyID: {}", TemplateName(pair.enemy));
    }
    if (!pair.player.empty() && plan_.player.empty() && templates_.Exists(pair.player)) {
      plan_.player = InitPlayer(pair.player, gamesWin);
      Log::Info("Loaded player from predef pair, playerIndex: {}", gamesWin);
    }
  }
  if (plan_.enemies.empty()) {
    plan_.enemies.push_back(InitRandomEnemy(IsHardEnemyLevel(gamesWin)));
    Log::Info("Predefined or matched failed, loaded random enemy for level {}", gamesWin + 1);
  }
  if (plan_.player.empty()) {
    plan_.player = InitRandomPlayer();
    Log::Info("Predefined or matched failed, loaded random player for level {}", gamesWin + 1);
  }
}

ArenaPlan LevelChoice::InitDefaultArena(int gamesWin) {
  const int set = ArenaSetIndex();
  const int level = gamesWin + 1;
  if (set < static_cast<int>(content_.levelArenaOverrides.size())) {
    const auto& overrides = content_.levelArenaOverrides[static_cast<size_t>(set)];
    int last = -1;
    // Overrides need not be sorted, so the highest level number is found first. With overrides for
    // levels 1, 2 and 4, level 3 gets a regular arena, and from level 5 on overrideProbability
    // decides whether one of them is drawn again.
    for (const auto& o : overrides) last = std::max(last, o.levelNumber);
    for (const auto& o : overrides)
      if (o.levelNumber == level && !o.arena.empty()) {
        Log::Info("Using override arena for level {}", level);
        // The index -1 marks an arena that has no position in its set.
        return {o.arena, set, -1};
      }
    if (last >= 1 && level > last && !overrides.empty() && random_.Value() < settings_.overrideProbability) {
      Log::Info("Using random override arena past level {}", last);
      const auto& o = overrides[static_cast<size_t>(random_.Range(0, static_cast<int>(overrides.size())))];
      return {o.arena, set, -1};
    }
  }
  const auto& arenas = content_.arenaSets[static_cast<size_t>(set)];
  const int c = random_.Range(0, static_cast<int>(arenas.size()));
  Log::Info("Using regular arena from set {}", set);
  return {arenas[static_cast<size_t>(c)], set, c};
}

EnemyPlan LevelChoice::InitRandomEnemy(bool hard, int arena) {
  const int regular = content_.enemyPrefabCount;
  const int strong = content_.enemyStrongPrefabCount;
  const int strongNew = content_.enemyStrongNewPrefabCount;
  if (hard && strong + strongNew == 0) hard = false;  // no hard templates packaged
  std::string path;
  if (hard) {
    // One draw covers both folders: with 10 strong and 5 new strong templates, 7 is StrongEnemy_7
    // of the strong folder and 12 is StrongEnemy_2 of the new one.
    const int a = random_.Range(0, strong + strongNew);
    path = a < strong ? fmt::format("{}/StrongEnemy_{}", MatchContent::kStrongFolder, a)
                      : fmt::format("{}/StrongEnemy_{}", MatchContent::kStrongNewFolder, a - strong);
  } else {
    // Ordinary levels can meet strong enemies too: with 30 regular and 10 strong templates, a draw
    // of 33 gives StrongEnemy_3.
    const int a = random_.Range(0, regular + strong);
    path = a < regular ? fmt::format("{}/EnemyCart_{}", MatchContent::kEnemyFolder, a)
                       : fmt::format("{}/StrongEnemy_{}", MatchContent::kStrongFolder, a - regular);
  }
  Log::Info("RANDOM ENEMY INIT, path: {}", path);
  std::string nickname = names_.RandomName(random_);
  const int flag = random_.Range(0, 6);
  return InitEnemy(path, std::move(nickname), path, flag, arena);
}

EnemyPlan LevelChoice::InitEnemy(std::string path, std::string nickname, std::string id, int flag,
                                 int arena) {
  EnemyPlan e;
  e.path = std::move(path);
  e.nickname = std::move(nickname);
  e.id = std::move(id);
  e.flag = flag;
  e.arena = arena;
  return e;
}

// An index outside the active set gives an empty plan, which callers treat as a player still to be
// found.
PlayerPlan LevelChoice::InitPlayer(int blueprintIndex) const {
  const auto& set = ActiveBlueprintSet();
  if (blueprintIndex < 0 || blueprintIndex >= static_cast<int>(set.size())) {
    Log::Warning("Blueprint index {} is outside the active set of {}.", blueprintIndex, set.size());
    return {};
  }
  return {set[static_cast<size_t>(blueprintIndex)], blueprintIndex};
}

PlayerPlan LevelChoice::InitPlayer(const std::string& path, int index) const { return {path, index}; }

PlayerPlan LevelChoice::InitRandomPlayer() {
  const auto& set = ActiveBlueprintSet();
  // Returns before drawing, since an empty set leaves no index to draw.
  if (set.empty()) return {};
  return InitPlayer(random_.Range(0, static_cast<int>(set.size())));
}

}  // namespace battle::match
