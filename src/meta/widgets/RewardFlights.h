#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine::ui {
class Rect;
}  // namespace engine::ui

// Reward icons sent across the screen. They only animate: whoever pays the reward pays it. Positions are
// in the design units of the interface, y downward.
namespace meta::widgets {

// A burst of coins out of a point on a circle, each then flying to the coin counter. The template is the
// object's first child (kept inactive); coins are placed in the burst object's own box.
class CoinAnimScript : public engine::scene::Comp<CoinAnimScript> {
 public:
  static inline engine::scene::Ref<CoinAnimScript> Instance;  // the last one created
  engine::scene::Ref<engine::ui::Rect> endPos;
  std::function<float(float)> curve = [](float t) { return t * t; };
  std::vector<engine::scene::Ref<engine::scene::Object>> coins;  // in flight

  void Awake() override;
  void Update(float dt) override;
  void PlayAnim(int coinCount, glm::vec2 startPos);
  // Unit directions evenly spaced on a circle, the first along +x.
  static std::vector<glm::vec2> Directions(int coinCount);

 private:
  engine::scene::Routine Fly(engine::scene::Ref<engine::scene::Object> coin, glm::vec2 direction);
  float lastDt_ = 1.0f / 60;  // this frame's game seconds, read by the flights
};

// One coin that, from its first frame, hops to a random point near where it stands (within a third of
// the parent's width) and then dives to the parent's top right corner, where it ends.
class FlyCoin : public engine::scene::Comp<FlyCoin> {
 public:
  static constexpr float kHopSeconds = 0.5f;
  static constexpr float kDiveSeconds = 0.7f;
  engine::scene::Ref<engine::ui::Rect> parentTransform;
  void SetParent(engine::ui::Rect& t) { parentTransform = engine::scene::Ref<engine::ui::Rect>(&t); }
  void Start() override;
};

// A stream of sword icons from a point to a target, one every 1 / count seconds, each 0.8 s on its way.
class SwordParticle : public engine::scene::Comp<SwordParticle> {
 public:
  static constexpr float kFlightSeconds = 0.8f;
  engine::scene::Ref<engine::scene::Object> swordSolo;  // the template, an interface object
  engine::scene::Ref<engine::scene::Object> parent;     // where the swords fly, in its own box
  // Found in the active scene on first use.
  static SwordParticle* Instance();
  void Play(int swordCount, glm::vec2 startPosition, engine::ui::Rect& endPosition);

 private:
  engine::scene::Routine Stream(int swordCount, glm::vec2 startPosition,
                                engine::scene::Ref<engine::ui::Rect> endPosition);
  static inline engine::scene::Ref<SwordParticle> instance_;
};

// The position that puts `rect`'s pivot on `point`, given its parent's box, for a rect anchored at one
// point of its parent.
glm::vec2 PositionAt(const engine::ui::Rect& rect, glm::vec2 parentMin, glm::vec2 parentSize,
                     glm::vec2 point);

}  // namespace meta::widgets
