#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace progression::ranking {

// The level's damage score: points for enemy pieces broken, a rider killed on a weapon and a cart
// drowned, shown on the fight's labels with a pop. One per game scene, so the score starts at 0 every
// round. The ranking screen adds it to the player's ranking points.
class DamageController : public engine::scene::Comp<DamageController> {
 public:
  static constexpr const char* kTotalKey = "Orvane.Optimisation.DamagePoints";
  static constexpr int kPiecePoints = 1, kHeadshotPoints = 50, kDrownPoints = 25;

  int levelDamagePoint = 0;
  std::vector<engine::scene::Ref<engine::ui::Label>> damageTexts;
  // Shown only while the ranking is on.
  std::vector<engine::scene::Ref<engine::scene::Object>> damageObjects;
  // Throws a floating "+N" at a world point, `scale` times its size; bound by the scene.
  std::function<void(int points, glm::vec3 at, float scale)> showPoint;

  // The first in the loaded scene, or null.
  static DamageController* Instance();
  static int TotalPoints();
  static void SetTotalPoints(int value);

  // An award of the battle: counts, pops the labels and throws its floating text. Nothing while the
  // ranking is off.
  void Award(int points, glm::vec3 at, float scale);
  void AddPoint(int point);
  // Rewrites the labels with the level's score, without a pop.
  void UpdatePoint();
  // Adds the level's score to the stored total.
  void Save();

  void Start() override;

 private:
  void Write(int value);
};

}  // namespace progression::ranking
