#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace core::ui {

class UIManager;

// A rank badge: the image of the rank that `wins` reach, with the win count as its caption. Once the
// record is loaded it shows the player's wins, or for an opponent's badge the player's moved by a
// random offset; an explicit Set (the result screens) replaces that and is never overwritten by it.
class RankWidget : public engine::scene::Comp<RankWidget> {
 public:
  engine::scene::Ref<engine::ui::Image> img;
  engine::scene::Ref<engine::ui::Label> caption;
  bool isEnemy = false;
  int enemyRankOffsetMin = -5, enemyRankOffsetMax = 10;  // both included
  bool alreadySet = false;
  // The shell: its rank images, and the game for the wins and the wins per rank.
  engine::scene::Ref<UIManager> ui;

  void Update(float dt) override;
  void Set(int wins);
  int wins() const { return wins_; }

 private:
  void OnDataLoaded();
  int wins_ = 0;
};

// The rank badge's sprite index by wins: wins / gamesToBoss, capped at the last sprite; 0 with 0 per rank.
int RankSpriteIndex(int wins, int gamesToBoss, int spriteCount);
// An opponent's wins shown on its badge: the player's plus an offset, never below 0.
int EnemyRankWins(int playerWins, int offset);

}  // namespace core::ui
