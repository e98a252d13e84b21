#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/PowerUpCard.h"
#include "battle/weapons/RewardedPowerUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "meta/inventory/PartBuilder.h"

namespace battle::weapons {
namespace {

// The card of Cart 1 on a drawing with ink, a video that the test makes ready or not, and parts placed by
// the catalogue as in the game.
class PowerUpTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    cart = &Blueprint(1, {0, -4.4f});
    draw = &DrawOn(*cart, {});
    auto& slot = scene().Create("Slot");
    slot.Add<engine::ui::Rect>();
    auto& face = slot.CreateChild("Card");
    face.Add<engine::ui::Rect>();
    face.Add<engine::ui::Button>();
    card = &slot.Add<PowerUpCard>();
    card->card = face;
    card->isHidden = true;
    rewarded = &scene().Create("RewardedPowerUp").Add<RewardedPowerUp>();
    rewarded->powerUpCardObj = *card;
    rewarded->videoAvailable = [this] { return video; };
    rewarded->placePart = [](carts::Cart& c, const std::string& id, glm::vec3 at) {
      return &meta::inventory::PartBuilder::Place(c, *meta::inventory::CartPartCatalog::Packaged().Find(id),
                                                  at);
    };
    rewarded->CreatePowerUpCard(*cart, 1);
    Run(0.1f);
  }
  bool Shown() const { return !card->isHidden && card->card->activeSelf(); }

  carts::Cart* cart = nullptr;
  drawing::Draw* draw = nullptr;
  PowerUpCard* card = nullptr;
  RewardedPowerUp* rewarded = nullptr;
  bool video = true;
};

TEST_F(PowerUpTest, TheCardShowsOnlyWithInkAVideoAndWhileDrawing) {
  EXPECT_TRUE(Shown());
  draw->SetInk(0.2f);
  Run(0.05f);
  EXPECT_FALSE(Shown());
  draw->SetInk(0.21f);
  Run(0.05f);
  EXPECT_TRUE(Shown());
  video = false;  // gone within a second: the next check and a frame
  Run(1.05f);
  EXPECT_FALSE(Shown());
  video = true;
  Run(1.05f);
  EXPECT_TRUE(Shown());
  state = carts::GameState::play;  // the fight: hidden, and a press does nothing
  Run(0.05f);
  EXPECT_FALSE(Shown());
  card->Press();
  card->OnVideo(true);
  EXPECT_FALSE(card->isUsed);
}

TEST_F(PowerUpTest, AWatchedVideoPutsThePartOnTheCartOnce) {
  const size_t pieces = cart->pieces.size();
  card->OnVideo(false);
  EXPECT_EQ(cart->pieces.size(), pieces);
  card->OnVideo(true);
  ASSERT_EQ(cart->pieces.size(), pieces + 1);
  const carts::Piece* part = rewarded->powerUp.Get();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->object().name, PowerUpLocationData::Shared().PartOf(card->cartInfo.itemType));
  EXPECT_TRUE(draw->isBuiltIn(part));
  Run(1.05f);
  EXPECT_FALSE(Shown());  // never again this round
  card->OnVideo(true);
  EXPECT_EQ(cart->pieces.size(), pieces + 1);
}

TEST(PowerUpLocationDataTest, ABlueprintWithoutItsOwnEntryGetsEntryZero) {
  EXPECT_EQ(PowerUpLocationData::NumberIn("Cart 7"), 7);
  EXPECT_EQ(PowerUpLocationData::NumberIn("Cart 7(Clone)"), 7);
  EXPECT_EQ(PowerUpLocationData::NumberIn("Racer"), 0);
  const auto& data = PowerUpLocationData::Shared();
  EXPECT_EQ(data.Entry(999).ownerCartNumber, 0);
  EXPECT_EQ(data.Entry(999).itemType, data.carts[0].itemType);
  EXPECT_EQ(data.Entry(3).ownerCartNumber, 3);
}

}  // namespace
}  // namespace battle::weapons
