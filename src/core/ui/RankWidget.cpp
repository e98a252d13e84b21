#include "core/ui/RankWidget.h"

#include <algorithm>
#include <string>

#include "core/save/SaveGame.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace core::ui {

// Waits for the record rather than a single first-frame look: the badge may start before the load.
void RankWidget::Update(float) {
  if (alreadySet || !ui || !ui->host || !ui->host->Ready()) return;
  OnDataLoaded();
}

void RankWidget::OnDataLoaded() {
  int wins = ui->host->Record().gamesWin;
  if (isEnemy) {
    // Only a look: the opponent's strength does not follow it.
    const int lo = std::min(enemyRankOffsetMin, enemyRankOffsetMax);
    const int hi = std::max(enemyRankOffsetMin, enemyRankOffsetMax);
    wins = EnemyRankWins(wins, engine::base::Random::Cosmetic().Range(lo, hi + 1));
  }
  Set(wins);
}

void RankWidget::Set(int wins) {
  wins_ = wins;
  alreadySet = true;
  if (caption) caption->text = std::to_string(wins);
  if (!img || !ui || ui->rankSprites.empty()) return;
  const int perRank = ui->host ? ui->host->GamesToBoss() : 0;
  const int i = RankSpriteIndex(wins, perRank, static_cast<int>(ui->rankSprites.size()));
  img->texture = ui->rankSprites[static_cast<size_t>(i)];
}

int RankSpriteIndex(int wins, int gamesToBoss, int spriteCount) {
  if (gamesToBoss <= 0 || spriteCount <= 0) return 0;
  return std::clamp(wins / gamesToBoss, 0, spriteCount - 1);
}

int EnemyRankWins(int playerWins, int offset) { return std::max(0, playerWins + offset); }

}  // namespace core::ui
