#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/PowerUpCard.h"
#include "battle/weapons/RewardedPowerUp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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

// On a 9:16 screen with the drawing view over the cart, the card stands where it covers none of the
// screen's panels nor the cart's pieces, however much of the screen the panels take: its own place, above
// the cart, smaller, or beside the cart.
TEST_F(PowerUpTest, TheCardCoversNoPanelAndNoneOfTheCartsPieces) {
  engine::input::Input::Get().SetScreenSize({540, 960});
  auto& eye = scene().Create("Main Camera");
  eye.tag = "MainCamera";
  auto& camera = eye.Add<engine::render::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 7.5f;
  const glm::vec3 seat = cart->transform().Position();
  eye.transform.localPosition = {seat.x, seat.y + 1.2f, -50};
  auto& canvasObject = scene().Create("Canvas");
  auto& canvas = canvasObject.Add<engine::ui::Canvas>();
  card->object().SetParent(&canvasObject, false);
  card->object().Get<engine::ui::Rect>()->At({0, 0}, {190, 240});
  card->object().Get<engine::ui::Rect>()->pivot = {0.5f, 0.5f};
  card->lift = {0, -150};
  const std::vector<engine::scene::Scene*> scenes{&scene()};
  auto layout = [&] { engine::ui::Layout(scenes, {540, 960}); };
  layout();
  const auto cartBox = card->CartBox(canvas);
  ASSERT_TRUE(cartBox);
  // Panels as boxes in design units (1080 x 1920), with the card's size each leaves it: none; the whole
  // width over the cart (the card goes beside it, where Cart 1's long weapon leaves room on the left
  // only); that and a strip at the left edge, which leaves room for the smaller card only.
  using Boxes = std::vector<engine::ui::Box>;
  const Boxes over{{{0, 0}, {1080, cartBox->min.y}}};
  const Boxes overAndStrip{over[0], {{0, cartBox->min.y}, {cartBox->min.x - 180, 1920}}};
  const std::vector<std::pair<Boxes, float>> cases{
      {{}, 1.0f}, {over, 1.0f}, {overAndStrip, PowerUpCard::kSmallZoom}};
  for (const auto& [panels, zoom] : cases) {
    card->keepClearOf.clear();
    std::vector<engine::scene::Object*> made;
    for (const auto& b : panels) {
      auto& o = canvasObject.CreateChild("Panel");
      o.Add<engine::ui::Rect>().At({0, 0}, b.Size(), b.min);
      card->keepClearOf.emplace_back(o.Get<engine::ui::Rect>());
      made.push_back(&o);
    }
    layout();
    Run(0.05f);
    layout();
    ASSERT_TRUE(Shown());
    const engine::ui::Box at = card->object().Get<engine::ui::Rect>()->CanvasBox();
    auto crosses = [&at](const engine::ui::Box& b) {
      const engine::ui::Box both = at.Intersect(b);
      return both.Size().x > 1 && both.Size().y > 1;
    };
    EXPECT_FALSE(crosses(*cartBox)) << panels.size() << " panels";
    for (const auto& b : panels) EXPECT_FALSE(crosses(b)) << panels.size() << " panels";
    EXPECT_GE(at.min.x, 0);
    EXPECT_LE(at.max.x, 1080);
    EXPECT_FLOAT_EQ(card->object().Get<engine::ui::Rect>()->zoom, zoom) << panels.size() << " panels";
    for (auto* o : made) o->Destroy();
  }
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
