#pragma once
#include <functional>

#include <string>
#include <string_view>

#include "battle/match/ArenaGates.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::match {

// One fight ground: where the carts start, the side walls, the water line and, in battle sequences, the
// gates by which the player's cart leaves over a bridge and enters the next arena. The gate objects are
// children of the arena's object; unset ones are skipped.
class Arena : public engine::scene::Comp<Arena> {
 public:
  // Where a spawn point stands when the template has none, in world units.
  static constexpr glm::vec3 kDefaultEnemySpawn{17, 0, 1};
  static constexpr glm::vec3 kDefaultPlayerSpawn{-2, 0, 0};
  static constexpr float kDefaultKillingPlaneY = -9;

  engine::scene::Ref<engine::scene::Object> playerSpawnPoint;
  engine::scene::Ref<engine::scene::Object> enemySpawnPoint;
  engine::scene::Ref<engine::scene::Object> bridge;
  engine::scene::Ref<engine::scene::Object> leftWall;   // entrance side
  engine::scene::Ref<engine::scene::Object> rightWall;  // exit side
  engine::scene::Ref<engine::scene::Object> stopper;
  engine::scene::Ref<engine::scene::Object> trigger;
  engine::scene::Ref<engine::scene::Object> killingPlane;
  int arenaSet = -1;
  int arenaIndex = -1;
  std::string path;  // the arena file it was built from

  // Set by the level manager: whether the fight runs (the game state is play), and what closing the
  // entrance behind the player does beyond the gates (the fight camera's targets).
  std::function<bool()> isPlaying;
  std::function<void(Arena&)> onFightAllowed;

  template <class V>
  void Describe(V& v) {
    v("playerSpawnPoint", playerSpawnPoint);
    v("enemySpawnPoint", enemySpawnPoint);
    v("bridge", bridge);
    v("leftWall", leftWall);
    v("rightWall", rightWall);
    v("stopper", stopper);
    v("trigger", trigger);
    v("killingPlane", killingPlane);
  }

  // The spawn points flattened to z = 0, created at their default places when missing.
  engine::scene::Transform& EnemySpawnPoint();
  engine::scene::Transform& PlayerSpawnPoint();
  // The drowning line: the killing plane's height, or -9 without one.
  float KillingPlaneY() const;

  void Awake() override;  // sets the gravity of both physics worlds
  void Start() override;  // gates to their start state, then the arena hides until its turn
  void InitialStatement();
  void Activate();
  void AllowExit();
  void AllowEnter();
  void AllowFight();

 private:
  engine::scene::Transform& SpawnPoint(engine::scene::Ref<engine::scene::Object>& field, const char* name,
                                       glm::vec3 fallback);
};

// On the arena's entrance trigger: the first live player piece to enter opens the fight after `delay`
// seconds of real time, once.
class ArenaEntranceDetector : public engine::scene::Comp<ArenaEntranceDetector>,
                              public engine::physics::ContactListener2D {
 public:
  engine::scene::Ref<Arena> arena;
  float delay = 1;  // seconds
  // Whether an object is a live piece of the player's cart; set by the level manager.
  std::function<bool(engine::scene::Object&)> isLivePlayerPiece;

  template <class V>
  void Describe(V& v) {
    v("arena", arena);
  }

  void OnTriggerEnter2D(engine::physics::Collider2D& other) override;
};

// Builds an arena from its file ("arenas/<name>.json") at a world position: the ground, walls, spawn points
// and killing plane of its shape, then the gates as static boxes and the entrance trigger. The arena hides
// at its first frame until the fight or its turn. Throws engine::assets::AssetError for a bad file.
Arena& BuildArena(engine::scene::Scene& scene, std::string_view file, glm::vec3 position);

}  // namespace battle::match
