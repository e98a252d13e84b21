#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/match/Arena.h"
#include "battle/match/BattleSequence.h"
#include "battle/match/LevelChoice.h"
#include "battle/match/LevelPlan.h"
#include "battle/match/MatchContent.h"
#include "battle/match/OpponentNames.h"
#include "core/save/PairPlayerEnemy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace battle::carts {
class Cart;
}

namespace battle::match {

// The targets of the default fight camera, by identity: the scene binds them to the camera in use.
struct CameraTargets {
  std::function<void(engine::scene::Transform&)> add;
  std::function<void(engine::scene::Transform&)> remove;
};

// What the match asks of the round around it; bound by the game scene's assembly.
struct MatchHooks {
  std::function<bool()> isPlaying;  // the game state is play
  std::function<void()> setPlaying;
  std::function<void()> win;  // the last enemy of the level is down
  std::function<bool()> isBoostMode;
  CameraTargets camera;
  // Each arena as it is built, so that its ground and scenery can be added.
  std::function<void(Arena&)> arenaBuilt;
};

// The match set-up of the fight scene: chooses the level at scene start, builds its arenas and carts,
// starts the fight, leads through a battle sequence and repairs the player's cart. Carts and arenas are
// scene objects that live until the next load.
class LevelManager : public engine::scene::Comp<LevelManager> {
 public:
  static constexpr float kNextEnemyDelay = 2;  // real seconds from an enemy's death to the next arena
  static constexpr glm::vec3 kPreviewScale{-0.7f, 0.7f, 0.7f};
  static constexpr glm::vec3 kPreviewPosition{0, 1.5f, 0};

  MatchHooks hooks;
  engine::scene::Ref<engine::scene::Object> arenaSpawnPoint;
  engine::scene::Ref<engine::scene::Object> enemyThumb;  // children "Loading" and "OpponentName"
  engine::scene::Ref<engine::scene::Object> editorDecor;

  engine::scene::Ref<carts::Cart> player;
  engine::scene::Ref<carts::Cart> repairTemplate;
  std::vector<engine::scene::Ref<carts::Cart>> enemies;
  std::vector<engine::scene::Ref<Arena>> arenaSequence;
  int currEnemy = 0;
  bool allowSets = false;
  int setsLength = 3;
  bool isBossLevel = false;

  template <class V>
  void Describe(V& v) {
    v("arenaSpawnPoint", arenaSpawnPoint);
    v("enemyThumb", enemyThumb);
    v("editorDecor", editorDecor);
    v("player", player);
    v("repairTemplate", repairTemplate);
  }

  LevelManager();
  LevelManager(const LevelManager& other);
  ~LevelManager() override;

  void Awake() override;  // loads the names list

  // The whole set-up at scene start: reads the features, chooses and builds the level, hides the enemy
  // and starts its preview. gamesWin from the save record; revenge the pending one or null.
  void Init(int gamesWin, const core::save::PairPlayerEnemy* revenge);
  // As Init with given content and settings (tests and tools).
  void Init(MatchContent content, LevelSettings settings, int gamesWin,
            const core::save::PairPlayerEnemy* revenge);

  Arena* arena() const;
  carts::Cart* enemy() const;
  bool isBattle() const { return enemies.size() > 1; }
  const LevelPlan& plan() const { return plan_; }
  std::string RandomName();
  static bool BossFightCondition(int gamesWin);

  void OnStartFight();
  void CreatePlayerRepairTemplate();
  void RepairPlayer();
  // A rider of an enemy died; deaths of enemies that are not current, or while the next is coming, count
  // for nothing.
  void OnWinFight(carts::Cart* killed = nullptr);

  // Raised when the next enemy of a sequence becomes current.
  engine::scene::Event<> nextEnemy;

 private:
  void Build(const LevelPlan& plan);
  Arena& BuildArenaAt(const ArenaPlan& plan);
  carts::Cart* BuildEnemy(const EnemyPlan& plan);
  carts::Cart* BuildPlayer(const PlayerPlan& plan);
  void InitThumb();
  void NextArena();

  std::unique_ptr<MatchContent> content_;
  OpponentNames names_;
  LevelPlan plan_;
  BattleSequence sequence_;
};

}  // namespace battle::match
