/*
 * These tests run the inventory row against a real cart and drawing surface, feeding pointer
 * events frame by frame. A press on a part's button can become a drag that places the part, a tap
 * that arms spawn mode for the next tap on the scene, or a cancel when it ends on the row. Placing
 * takes one from the record and returning gives it back, and the drawing lock must be released
 * once a gesture ends. Later tests cover rewards and purchases, which reach the buttons in timed
 * groups, and the long press that moves a placed part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/carts/Draggable.h"
#include "battle/carts/Piece.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "meta/inventory/InventoryManager.h"
#include "support/FlagScope.h"

namespace {

using battle::carts::Piece;
using engine::input::Input;
using engine::input::PointerEvent;
using meta::inventory::CartPartCatalog;
using meta::inventory::InvButton;
using meta::inventory::InventoryManager;

// A player's cart at the origin with the inventory over a record of its own; the buttons row spans the
// bottom 200 pixels of a 1080 × 1920 screen, so its top edge is at y = 1720.
class InventoryManagerTest : public battle::BattleFixture {
 protected:
  // The manager keeps pointers to the fixture's catalogue and record, so the tests can read counts
  // straight from the record. Init is left to each test, because the record has to be filled first
  // and one test starts with the feature off.
  void SetUp() override {
    BattleFixture::SetUp();
    Enable(true);
    Input::Get().SetScreenSize({1080, 1920});
    cart = &Blueprint(1, {0, 0}, false, false);
    draw = &DrawOn(*cart, {});
    auto& o = scene().Create("Inventory");
    manager = &o.Add<InventoryManager>();
    manager->catalog = &catalog;
    manager->counts = &record;
    manager->playerCart = *cart;
    auto& row = scene().Create("Row").Add<engine::ui::Rect>();
    row.At({0.5f, 1}, {1080, 200});
    // Resolves the row by hand at scale 1, so that its pixel area is known before the first frame.
    row.Resolve({{0, 0}, {1080, 1920}}, 1);
    manager->buttonsContainer = row;
    manager->buttonTemplate = [](engine::scene::Object& parent,
                                 const meta::inventory::CartPart& part) -> InvButton& {
      return parent.CreateChild("Part_" + part.id).Add<InvButton>();
    };
  }
  void TearDown() override {
    // Input is shared by all tests, so its frame is closed here before the scene goes away.
    Input::Get().EndFrame();
    BattleFixture::TearDown();
  }

  void Enable(bool on) {
    flags.Set<core::config::CartCustomizerConfig>([on](auto& c) {
      c.isEnabled = on;
      c.firstChestShowLevel = 0;
    });
  }
  // One frame with these pointer events, in pixels.
  void Frame(std::initializer_list<PointerEvent> events) {
    for (auto& e : events) Input::Get().Feed(e);
    // Events must be fed before the frame runs to be seen in it, and EndFrame then closes it, so
    // the next call starts with its own events.
    Run(1 / 60.0f);
    Input::Get().EndFrame();
  }
  // Presses the part's button at `from`, moves through `path` and lifts at its end.
  void DragFromButton(const std::string& id, glm::vec2 from, std::vector<glm::vec2> path) {
    // The press has to reach Input first, since the manager is then called directly, as a button
    // would call it, and follows the pointer from there. Each point of the path gets a frame of
    // its own, so a crossing of the row's edge is not skipped. With an empty path the finger lifts
    // where it went down.
    Frame({{PointerEvent::Kind::down, from}});
    manager->OnPartButtonPressed(*manager->buttons.at(id), from);
    for (glm::vec2 p : path) Frame({{PointerEvent::Kind::move, p}});
    Frame({{PointerEvent::Kind::up, path.empty() ? from : path.back()}});
  }
  // Only parts from the inventory carry a Draggable, so the cart's own pieces are not counted.
  // Empty references and destroyed objects can still be in the list and are skipped.
  int Placed() const {
    return static_cast<int>(std::count_if(cart->pieces.begin(), cart->pieces.end(), [](auto& r) {
      return r && !r->object().IsDestroyed() && r->object().template Get<battle::carts::Draggable>();
    }));
  }

  support::FlagScope flags;
  CartPartCatalog catalog = CartPartCatalog::Load();
  std::map<std::string, int> record;
  battle::carts::Cart* cart = nullptr;
  battle::drawing::Draw* draw = nullptr;
  InventoryManager* manager = nullptr;
  // Inside the row, 80 pixels below its top edge.
  const glm::vec2 button{100, 1800};
};

TEST_F(InventoryManagerTest, PartsAddedWhileHiddenReachTheRecordAndShowLater) {
  Enable(false);
  manager->Init();
  manager->AddPartToInv("Jet", 2, false);
  manager->AddPartToInv("NoSuchPart", 1, false);
  EXPECT_FALSE(manager->initialized);
  EXPECT_EQ(record, (std::map<std::string, int>{{"Jet", 2}}));
  Enable(true);
  // Init did nothing while the feature was off, so it can be called again. The button is then
  // built from the count of 2 already stored.
  manager->Init();
  ASSERT_TRUE(manager->buttons.contains("Jet"));
  EXPECT_TRUE(manager->buttons.at("Jet")->interactable);
}

TEST_F(InventoryManagerTest, DraggedPartIsThePlayersAndStaysWhenDroppedAboveTheRow) {
  record = {{"Sword7", 1}, {"Jet", 1}};
  manager->Init();
  // The first point is still on the row, the second is 20 pixels above its edge, and the last is
  // the drop.
  DragFromButton("Sword7", button, {{100, 1780}, {100, 1700}, {300, 1200}});
  ASSERT_EQ(Placed(), 1);
  Piece* piece = cart->pieces.back().Get();
  EXPECT_TRUE(piece->isPlayer);
  EXPECT_TRUE(
      std::any_of(cart->weapons.begin(), cart->weapons.end(), [piece](auto& w) { return w.Get() == piece; }));
  EXPECT_TRUE(draw->isBuiltIn(piece));  // an erase keeps it
  EXPECT_EQ(record["Sword7"], 0);
  // With none left the button stays in the row but can no longer be pressed.
  EXPECT_FALSE(manager->buttons.at("Sword7")->interactable);
  EXPECT_FALSE(manager->isSpawnModeActive);
  EXPECT_FALSE(draw->locked());
}

TEST_F(InventoryManagerTest, DropOnTheRowGivesThePartBack) {
  record = {{"Crate", 1}};
  manager->Init();
  // The part leaves the row and comes back to it before the finger lifts.
  DragFromButton("Crate", button, {{100, 1700}, {300, 1200}, {300, 1800}});
  Run(0.1f);
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(record["Crate"], 1);
  EXPECT_TRUE(manager->buttons.at("Crate")->interactable);
  EXPECT_FALSE(draw->locked());
}

// The part has already been paid for by the first drop, so taking it back must raise the count
// from 0 to 1 and not to 2, and must remove the piece as well.
TEST_F(InventoryManagerTest, PlacedPartMovedBackOntoTheRowReturnsOnce) {
  record = {{"Crate", 1}};
  manager->Init();
  DragFromButton("Crate", button, {{100, 1700}, {300, 1200}});
  auto* drag = cart->pieces.back()->object().Get<battle::carts::Draggable>();
  ASSERT_NE(drag, nullptr);
  drag->HandleMouseDown({300, 1200});
  Frame({{PointerEvent::Kind::down, {300, 1200}}});
  // The hold has to last long enough for the long press to start the drag; a move before that
  // would leave the part in place.
  Run(0.3f);
  Frame({{PointerEvent::Kind::move, {300, 1800}}});
  Frame({{PointerEvent::Kind::up, {300, 1800}}});
  Run(0.1f);
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(record["Crate"], 1);
}

TEST_F(InventoryManagerTest, ShortDragBackToTheButtonPlacesOnceAndNeverArmsSpawnMode) {
  record = {{"Crate", 1}};
  manager->Init();
  // The finger travels 70 pixels up and ends only 10 from its start. The gesture is a drag because
  // of the farthest point, not the end point, so it places the part. The tap that follows must
  // find nothing armed, or a second part would appear.
  DragFromButton("Crate", {100, 1600}, {{100, 1530}, {100, 1590}});
  EXPECT_EQ(Placed(), 1);
  EXPECT_FALSE(manager->isSpawnModeActive);
  Frame({{PointerEvent::Kind::down, {500, 900}}});
  Frame({{PointerEvent::Kind::up, {500, 900}}});
  EXPECT_EQ(Placed(), 1);
  EXPECT_EQ(record["Crate"], 0);
}

TEST_F(InventoryManagerTest, TapArmsSpawnModeAndTheNextTapOnTheScenePlaces) {
  record = {{"Jet", 1}};
  manager->Init();
  // A move of 5 pixels is still a tap, and at y = 1600 it ends above the row, so it arms spawn
  // mode instead of cancelling.
  DragFromButton("Jet", {100, 1600}, {{105, 1600}});
  EXPECT_TRUE(manager->isSpawnModeActive);
  // The lock keeps the next tap from drawing on the cart.
  EXPECT_TRUE(draw->locked());
  EXPECT_EQ(Placed(), 0);
  Frame({{PointerEvent::Kind::down, {500, 900}}});
  Frame({{PointerEvent::Kind::up, {500, 900}}});
  EXPECT_EQ(Placed(), 1);
  EXPECT_FALSE(manager->isSpawnModeActive);
  EXPECT_FALSE(draw->locked());
  EXPECT_EQ(record["Jet"], 0);
}

TEST_F(InventoryManagerTest, APlainTapOnTheRowCancelsAndArmsNothing) {
  record = {{"Jet", 1}};
  manager->Init();
  // The lift is on the row after a move of about 11 pixels, so the selection is dropped and later
  // taps on the scene do nothing.
  DragFromButton("Jet", button, {{104, 1790}});
  EXPECT_FALSE(manager->isSpawnModeActive);
  EXPECT_FALSE(draw->locked());
  EXPECT_EQ(manager->selectedData, nullptr);
  Frame({{PointerEvent::Kind::down, {500, 900}}});
  Frame({{PointerEvent::Kind::up, {500, 900}}});
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(record["Jet"], 1);
  // Pressed on the row and let go just above its top edge, within the threshold: spawn mode.
  DragFromButton("Jet", {100, 1740}, {{100, 1700}});
  EXPECT_TRUE(manager->isSpawnModeActive);
}

// Equal ids form one group, and a group is added to the record only when it lands. The buttons
// exist from the start as places to land on. Delays of 0.25 s for the first group and 0.95 s for
// the third fit steps of 0.35 s, which puts Sword7 at 0.6 s, between the two checks.
TEST_F(InventoryManagerTest, AnimatedRewardsLandInGroupsOneAfterAnother) {
  manager->Init();
  manager->AddRewards(std::vector<std::string>{"Railgun", "Railgun", "Sword7"}, true);
  EXPECT_TRUE(manager->buttons.contains("Railgun"));
  EXPECT_TRUE(manager->buttons.contains("Sword7"));
  EXPECT_TRUE(record.empty());
  Run(0.3f);
  EXPECT_EQ(record, (std::map<std::string, int>{{"Railgun", 2}}));
  Run(0.4f);
  EXPECT_EQ(record, (std::map<std::string, int>{{"Railgun", 2}, {"Sword7", 1}}));
  EXPECT_NEAR(InventoryManager::GroupDelay(2), 0.95f, 1e-6f);
}

// A store delivery is saved right after its grant, so the parts must be in the record by then; only the
// buttons wait, each showing its old count until its punch lands.
TEST_F(InventoryManagerTest, APaidDeliveryIsCountedAtOnceAndLandsOnTheButtonsInGroups) {
  // This template replaces the one from SetUp before Init, because the test reads the amount shown
  // and the plain buttons have no label.
  manager->buttonTemplate = [](engine::scene::Object& parent,
                               const meta::inventory::CartPart& part) -> InvButton& {
    engine::scene::Object& o = parent.CreateChild("Part_" + part.id);
    auto& button = o.Add<InvButton>();
    button.amountText =
        engine::scene::Ref<engine::ui::Label>(&o.CreateChild("Amount").Add<engine::ui::Label>());
    return button;
  };
  record = {{"Railgun", 1}};
  manager->Init();
  // The unknown id is dropped without holding up the rest of the delivery.
  manager->AddPurchased({"Railgun", "Railgun", "Sword7", "NoSuchPart"});
  EXPECT_EQ(record, (std::map<std::string, int>{{"Railgun", 3}, {"Sword7", 1}}));
  auto amount = [&](const char* id) { return manager->buttons.at(id)->amountText->text; };
  EXPECT_EQ(amount("Railgun"), "x1");
  EXPECT_EQ(amount("Sword7"), "x0");
  Run(0.6f);  // the first group's punch (0.25 s + 0.3 s) is over, the second's is not
  EXPECT_EQ(amount("Railgun"), "x3");
  EXPECT_EQ(amount("Sword7"), "x0");
  Run(0.4f);
  // One second has passed by now, so the second group's punch is over too.
  EXPECT_EQ(amount("Sword7"), "x1");
}

TEST_F(InventoryManagerTest, LongPressDragsAPlacedPartAndAnEarlyMoveGivesTheTouchBack) {
  record = {{"Crate", 1}};
  manager->Init();
  DragFromButton("Crate", button, {{100, 1700}, {300, 1200}});
  auto* drag = cart->pieces.back()->object().Get<battle::carts::Draggable>();
  ASSERT_NE(drag, nullptr);
  // The part gets the press directly and Input gets the same one right after it, since the part
  // follows the held pointer from there.
  drag->HandleMouseDown({300, 1200});
  Frame({{PointerEvent::Kind::down, {300, 1200}}});
  Run(0.3f);
  EXPECT_TRUE(drag->isNowDragging);
  EXPECT_TRUE(draw->locked());
  Frame({{PointerEvent::Kind::up, {300, 1200}}});
  EXPECT_FALSE(drag->isNowDragging);
  EXPECT_FALSE(draw->locked());

  drag->HandleMouseDown({300, 1200});
  Frame({{PointerEvent::Kind::down, {300, 1200}}});
  // The finger moves 300 pixels before the hold is complete. That ends the long press for this
  // touch, so waiting on must not start a drag or lock the drawing.
  Frame({{PointerEvent::Kind::move, {300, 900}}});
  Run(0.3f);
  EXPECT_FALSE(drag->isNowDragging);
  EXPECT_FALSE(drag->isLongTapStarted);
  EXPECT_FALSE(draw->locked());
}

}  // namespace
