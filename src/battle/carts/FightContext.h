#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "core/save/Quest.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace battle::carts {

class Cart;
class Piece;

// The states of the round, numbered as the game controller numbers them.
enum class GameState { draw = 0, settings = 1, menu = 2, play = 3, gameover = 4, win = 5, basebuild = 6 };
// How the last fight ended.
enum class GameoverType { none = 0, kill = 1, ground = 2, water = 3, walls = 4 };

// What the carts, pieces and riders need of the round, wired by the game scene: `Of(scene)`. Every hook
// may be empty; then it does nothing (or reads as its default), so the battle runs alone in tests.
class FightContext : public engine::scene::SceneService {
 public:
  explicit FightContext(engine::scene::Scene& /*scene*/) {}
  static FightContext& Of(engine::scene::Scene& scene) { return scene.Service<FightContext>(); }

  std::function<GameState()> state;  // default play
  std::function<void()> lose;        // the player's rider died
  std::function<void()> winFight;    // the current enemy's rider died
  std::function<void()> allowFight;  // a stroke left two pieces or more
  std::function<void()> disallowFight;
  std::function<bool()> isEnd;           // the end of the fight has stopped the battle timer
  std::function<float()> killingHeight;  // the arena's killing plane y; default -9
  std::function<void(engine::scene::Object&)> criticalSplash;  // at a rider killed outright
  std::function<void(glm::vec3)> waterSplash;                  // a rider went under at this point
  std::function<void(engine::scene::Object&)> riderFell;       // a rider's fall to the ground, at the rider
  std::function<void(Piece&)> pieceBroken;                     // debris, splats and coins of a broken piece
  std::function<void(Piece&, float)> pieceHit;                 // impact effects, with the impact factor c
  // The enemy's level gaps {attack, armour} for the RealUpgrades factor: that factor × 0.5 × the
  // expected upgrades, less the player's level − 1 on each track. Empty: enemies are not scaled.
  std::function<glm::vec2(float)> upgradeGaps;
  // Quest progress of a kind: amount, or with reset the new value.
  std::function<void(core::save::Quest::Types, float, bool)> quest;
  std::function<float(core::save::Quest::Types)> questTarget;  // the active quest's target; 0 when none
  std::function<void(GameoverType)> enemyKilled;               // by ground, walls or water
  // A damage-score award: points, where its floating text starts, and that text's size factor.
  std::function<void(int, glm::vec3, float)> damagePoints;
  std::function<void()> payCoin;  // a boss coin reached the seat: one coin

  // The round's fight start, and its result (a win or a loss), raised by the game scene.
  engine::scene::Event<> fightStarted;
  engine::scene::Event<> fightEnded;

  engine::scene::Ref<Cart> player;
  engine::scene::Ref<Cart> enemy;
  GameoverType goType = GameoverType::none;
  // Set by the first rider death that decides the fight: a later one records nothing.
  bool decided = false;
  // The player's rider has died: the round is lost, and no later fight of a sequence reopens it.
  bool lost = false;

  GameState State() const { return state ? state() : GameState::play; }
  float KillingHeight() const { return killingHeight ? killingHeight() : -9.0f; }
  bool IsEnd() const { return isEnd && isEnd(); }
  void Lose();
  void WinFight();
  void ReportQuest(core::save::Quest::Types type, float amount, bool reset = false) const {
    if (quest) quest(type, amount, reset);
  }
  void ReportDamage(int points, glm::vec3 at, float scale) const {
    if (damagePoints) damagePoints(points, at, scale);
  }
  // Counts an enemy rider's death of that kind in the record and its quest.
  void EnemyKilled(GameoverType how);
  float QuestTarget(core::save::Quest::Types type) const { return questTarget ? questTarget(type) : 0; }
  // A battle sequence's enemy is down but more follow: the fight may be decided again, by the player's
  // death during the wait as by the next enemy's.
  void NextFight() { decided = lost; }
};

}  // namespace battle::carts
