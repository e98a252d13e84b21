#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/cameras/CameraPoint.h"
#include "battle/match/Arena.h"
#include "battle/match/BattleSequence.h"
#include "battle/match/LevelChoice.h"
#include "battle/match/LevelPlan.h"
#include "battle/match/MatchContent.h"
#include "battle/match/OpponentNames.h"
#include "core/controller/RoundHooks.h"
#include "core/save/PairPlayerEnemy.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace battle::carts {
class Cart;
}

namespace battle::match {

// The targets of the default fight camera, by object identity; the scene binds them to the camera.
struct CameraTargets {
  std::function<void(engine::scene::Object&)> add;
  std::function<void(engine::scene::Object&)> remove;
};

// What the match asks of the round around it beyond the game controller's level hooks; bound by the game
// scene. Every hook may be empty.
struct MatchHooks {
  std::function<bool()> isPlaying;  // the game state is play
  std::function<void()> setPlaying;
  std::function<void()> win;  // the last enemy of the level is down
  std::function<bool()> isBoostMode;
  std::function<void(carts::Cart&)> playerChanged;  // built or repaired: the drawing takes it
  std::function<void(Arena&)> arenaBuilt;           // ground look and scenery can be added
  CameraTargets camera;
};

// The match set-up of the fight scene: chooses the level at scene start, builds its arenas and carts,
// starts the fight, leads through a battle sequence and repairs the player's cart. Carts and arenas are
// scene objects that live until the next load.
class LevelManager : public engine::scene::Comp<LevelManager>, public core::controller::LevelHooks {
 public:
  static constexpr float kNextEnemyDelay = 2;  // real seconds from an enemy's death to the next arena
  static constexpr glm::vec3 kPreviewScale{-0.7f, 0.7f, 0.7f};
  static constexpr glm::vec3 kPreviewPosition{0, 1.5f, 0};
  static constexpr float kDecorRaiseY = 55;  // world height the draw-screen decor leaves to
  static constexpr glm::vec3 kCriticalSplashOffset{1.8f, 1.2f, -1.8f};

  LevelManager() = default;
  LevelManager(const LevelManager&) = delete;  // one per scene; its read-outs cannot be shared

  MatchHooks hooks;
  engine::scene::Ref<engine::scene::Object> arenaSpawnPoint;
  // The enemy's still picture is made under it; it goes at fight start.
  engine::scene::Ref<engine::scene::Object> enemyThumb;
  // Holds the captions "Loading" and "OpponentName" (a label on it or below it); enemyThumb when unset.
  engine::scene::Ref<engine::scene::Object> enemyThumbCaptions;
  engine::scene::Ref<engine::scene::Object> editorDecor;
  engine::scene::Ref<engine::scene::Object> criticalSplashPS;  // carries a ParticleSystem
  // The splash of a drowning rider, a ParticleSystem; the active look preset's own replaces it.
  engine::scene::Ref<engine::scene::Object> waterSplash;
  // The older camera rig, handed both carts at scene start; it moves the camera only while active.
  engine::scene::Ref<cameras::CameraPoint> cameraPoint;

  engine::scene::Ref<carts::Cart> player;
  engine::scene::Ref<carts::Cart> repairTemplate;
  std::vector<engine::scene::Ref<carts::Cart>> enemies;
  std::vector<engine::scene::Ref<Arena>> arenaSequence;
  int currEnemy = 0;
  int piecesHit = 0;     // hits that sparked or flashed in this scene ("fight.piecesHit")
  int piecesBroken = 0;  // pieces of either cart broken in this scene ("fight.piecesBroken")
  int killEffects = 0;   // riders' deaths shown with their burst in this scene ("fight.killEffects")
  bool allowSets = false;
  int setsLength = 3;
  bool isBossLevel = false;

  template <class V>
  void Describe(V& v) {
    v("arenaSpawnPoint", arenaSpawnPoint);
    v("enemyThumb", enemyThumb);
    v("enemyThumbCaptions", enemyThumbCaptions);
    v("editorDecor", editorDecor);
    v("criticalSplashPS", criticalSplashPS);
    v("waterSplash", waterSplash);
    v("cameraPoint", cameraPoint);
    v("player", player);
    v("repairTemplate", repairTemplate);
  }

  void Awake() override;  // loads the names list and shows the effect counts to test tools

  // The whole set-up at scene start from the save record and the features in force: chooses and builds
  // the level, hides the enemy and starts its preview. A bad level file is logged and builds nothing.
  void Init() override;
  // As Init with given data (tests and tools).
  void Init(const MatchContent& content, const LevelSettings& settings, const TemplateCatalog& templates,
            int gamesWin, const core::save::PairPlayerEnemy* revenge,
            const core::save::SaveGame* history = nullptr);

  Arena* arena() const;
  carts::Cart* enemy() const;
  bool IsBattle() const override { return enemies.size() > 1; }
  core::controller::FightFacts Fight() const override;
  const LevelPlan& plan() const { return plan_; }
  std::string RandomName();
  static bool BossFightCondition(int gamesWin);

  void OnStartFight() override;
  void CreatePlayerRepairTemplate() override;
  void RepairPlayer() override;
  // The current enemy's rider died. Further deaths count for nothing until the next enemy is current.
  void OnWinFight();
  void CriticalSplash(engine::scene::Object& target);
  // The glare, burst and shake of a rider's death, in the colour of the rider's side.
  void KillEffect(engine::scene::Object& rider);
  // A rider went under here: the splash replays at that point.
  void WaterSplash(glm::vec3 at);
  // Takes the active look preset's splash when it has one; at scene start and at fight start.
  void UpdateWaterSplashFromPreset();

 private:
  void Build(const LevelPlan& plan);
  Arena* BuildArenaAt(const ArenaPlan& plan);
  carts::Cart* BuildEnemy(const EnemyPlan& plan);
  carts::Cart* BuildPlayer(const PlayerPlan& plan);
  void BindFight();
  void InitThumb();
  void NextArena();
  void FollowWithWalls(Arena& a);  // the closing walls belong to the arena in play
  glm::vec3 ArenaOrigin() const;

  std::vector<engine::base::Watch::Handle> watches_;
  OpponentNames names_;
  LevelPlan plan_;
  BattleSequence sequence_;
};

// Strips a copy of a cart down to its look: every component but the mesh and sprite renderers goes, so
// nothing of it drives, fires, collides or counts as a cart.
void MakePicture(engine::scene::Object& copy);

}  // namespace battle::match
