#include "battle/weapons/EmojiBubble.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "engine/ui/Rect.h"

namespace battle::weapons {
namespace {

class EmojiBubbleTest : public BattleFixture {};

// Switched on at a result, the bubble takes a face of that outcome and floats over the enemy's seat.
TEST_F(EmojiBubbleTest, TheResultChoosesTheFaceOverTheEnemy) {
  auto& enemy = Blueprint(1, {6, 0}, true);
  for (auto [result, winning] :
       {std::pair{carts::GameState::win, true}, {carts::GameState::gameover, false}}) {
    auto& o = scene().Create("Bubble");
    o.Add<engine::ui::Rect>();
    auto& label = o.CreateChild("Emoji").Add<engine::ui::Label>("", 100);
    o.SetActive(false);
    auto& bubble = o.Add<EmojiBubble>();
    bubble.emoji = label;
    state = result;
    o.SetActive(true);
    const auto& faces = winning ? bubble.winEmojis : bubble.loseEmojis;
    EXPECT_NE(std::find(faces.begin(), faces.end(), label.text), faces.end()) << label.text;
    EXPECT_EQ(bubble.parent.Get(), &enemy.seat->object());
  }
}

}  // namespace
}  // namespace battle::weapons
