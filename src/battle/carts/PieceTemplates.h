#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::carts {

// The templates of pieces' effects, made on first use and kept inactive under "PieceTemplates": the two
// tyre smokes ("SmokeWheels", the brighter "BrightSmokeTrailSoft") and a weapon's impact sparks
// ("CollidePS", the bigger "CollideStrongPS"), the wheel's look of either side ("Body", spinning) and a
// drawn segment's bead ("Body"), plain or one that pops in when it is shown.
class PieceTemplates : public engine::scene::SceneService {
 public:
  explicit PieceTemplates(engine::scene::Scene& scene) : scene_(scene) {}

  engine::scene::Object& Smoke(bool bright);
  engine::scene::Object& Collide(bool strong);
  engine::scene::Object& Wheel(bool enemy);
  engine::scene::Object& Bead(bool enemy, bool animated);

 private:
  engine::scene::Object& Holder();

  engine::scene::Scene& scene_;
  engine::scene::Ref<engine::scene::Object> holder_, smoke_[2], collide_[2], wheel_[2], bead_[2][2];
};

}  // namespace battle::carts
