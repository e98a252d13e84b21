#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace battle::weapons {

// A speech bubble with an emoji over the enemy when a fight ends: a dazed or crying face when the player
// won, a gloating one when the player lost. It sits on an interface object that follows the enemy's
// seat, or after a win the head of the ragdoll made last (smaller there); the game controller switches
// it on at the result, and it picks its emoji then.
class EmojiBubble : public engine::scene::Comp<EmojiBubble> {
 public:
  static constexpr float kRise = 1.6f;      // world units above the seat
  static constexpr float kHeadRise = 1.2f;  // world units above a ragdoll's head
  static constexpr float kHeadScale = 0.82f;

  std::vector<std::string> winEmojis{"\U0001F635", "\U0001F62D", "\U0001F92F", "\U0001F480", "\U0001F631"};
  std::vector<std::string> loseEmojis{"\U0001F60E", "\U0001F602", "\U0001F61C", "\U0001F913", "\U0001F973"};
  engine::scene::Ref<engine::ui::Label> emoji;
  engine::scene::Ref<engine::scene::Object> parent;  // the point it floats over
  float rise = kRise;

  void OnEnable() override;
  void LateUpdate(float dt) override;
  void Win();
  void Lose();

  template <class V>
  void Describe(V& v) {
    v("emoji", emoji);
    v("parent", parent);
  }

 private:
  void Pick(const std::vector<std::string>& from, bool mayTakeHead);
  void Sit(engine::scene::Object* over, bool onHead);

  glm::vec2 size_{0};  // the bubble's size on a seat, design units
};

}  // namespace battle::weapons
