#pragma once
#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::cameras {

// The older fight camera: a point between the two seats that swings the main camera in from far away at
// the start of the fight, keeps itself midway between the seats and farther back the farther apart they
// are, and zooms in at the end. The level manager hands it both carts at scene start; while its object is
// active it moves the main camera.
class CameraPoint : public engine::scene::Comp<CameraPoint> {
 public:
  engine::scene::Ref<carts::Cart> player, enemy;
  engine::scene::Ref<carts::Piece> seatPlayer, seatEnemy;
  float zoom = 0;    // world units behind the carts at rest
  int counter = 0;   // 0 waiting for play, 1 swap set, 2 following, 3 end zoom done
  float zoomX = 40;  // tall screens (aspect 0.4 … 0.5)
  float zoom6 = 30;

  template <class V>
  void Describe(V& v) {
    v("player", player);
    v("enemy", enemy);
    v("seatPlayer", seatPlayer);
    v("seatEnemy", seatEnemy);
  }

  // Takes the seats of the two carts and the zoom for the screen's aspect.
  void Init();
  void Update(float dt) override;
  // Where the point stands for seats at these x: midway, farther back the farther apart they are.
  glm::vec3 Between(float playerX, float enemyX) const;

 private:
  float baseY_ = 0;  // the point's height at Init
  float drop_ = 0;   // world units it sinks by in the end zoom
};

}  // namespace battle::cameras
