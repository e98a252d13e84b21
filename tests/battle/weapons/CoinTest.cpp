/*
 * Checks that a piece broken off a boss turns into a coin after a delay and pays once, while an
 * ordinary enemy's piece yields none. Both tests build the same cart as the enemy, start the fight
 * and break its first piece.
 */
#include "battle/weapons/Coin.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"

namespace battle::weapons {
namespace {

class CoinTest : public BattleFixture {
 protected:
  carts::Cart& Boss() {
    auto t = carts::CartTemplate::Load("Prefabs/Bosses/boss_1");
    auto& cart =
        carts::CartBuilder::Build(scene(), t, {.position = {10, -3}, .enemy = true, .withDriver = false});
    // The flag is set after the build and before the fight starts; the template does not need to
    // carry it.
    cart.isBoss = true;
    fight().enemy = cart;
    return cart;
  }
  int paid = 0;
};

TEST_F(CoinTest, ABrokenBossPieceBecomesACoinThatPaysOnceAtTheSeat) {
  Blueprint(1, {-2, -4});
  carts::Cart& boss = Boss();
  // Stands in for the payout and counts how often it is called.
  fight().payCoin = [this] { ++paid; };
  Run(0.1f);
  StartFight(nullptr);
  carts::Piece* piece = boss.pieces.front().Get();
  ASSERT_TRUE(piece);
  piece->DeadlyHit();
  Run(0.9f);
  EXPECT_EQ(scene().FindComponents<Coin>().size(), 0u) << "the coin comes a second after the break";
  Run(0.2f);
  auto coins = scene().FindComponents<Coin>();
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_FALSE(piece->object().activeSelf()) << "the piece turned into the coin";
  coins.front()->PickUp();  // a touch of the player's wheel before the delayed pick-up
  Run(2.5f);
  EXPECT_EQ(paid, 1) << "a contact and the delayed call both start it; it pays once";
  EXPECT_FALSE(coins.front()->object().activeSelf());
}

TEST_F(CoinTest, OrdinaryEnemiesThrowNoCoins) {
  Blueprint(1, {-2, -4});
  carts::Cart& boss = Boss();
  // The same cart without the flag, so nothing else can account for the missing coin.
  boss.isBoss = false;
  Run(0.1f);
  StartFight(nullptr);
  boss.pieces.front()->DeadlyHit();
  // Twice the delay of one second after which a boss's coin would have appeared.
  Run(2);
  EXPECT_TRUE(scene().FindComponents<Coin>().empty());
}

}  // namespace
}  // namespace battle::weapons
