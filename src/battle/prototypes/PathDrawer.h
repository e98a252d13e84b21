#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

// Lays a row of arrows along the quadratic curve from the left anchor through the centre anchor (its
// control point) to the right anchor. The editor calls LayArrows when a value changes; in the running
// game the arrows' images are switched off.
class PathDrawer : public engine::scene::Comp<PathDrawer> {
 public:
  engine::scene::Ref<engine::scene::Object> leftAnchor;
  engine::scene::Ref<engine::scene::Object> centerAnchor;
  engine::scene::Ref<engine::scene::Object> rightAnchor;
  engine::scene::Ref<engine::scene::Object> arrowHolder;
  std::string arrowSprite;  // the arrows' picture
  int arrowCount = 0;
  std::vector<engine::scene::Ref<engine::scene::Object>> directionalArrows;

  void Awake() override;
  // Replaces the arrows under arrowHolder; does nothing while the object is inactive in the hierarchy.
  void LayArrows();
  const std::vector<engine::scene::Ref<engine::scene::Object>>& GetDirectionalArrows() const {
    return directionalArrows;
  }
  // The point at t (0 … 1) of the curve through the three anchors.
  static glm::vec3 CurvePoint(glm::vec3 left, glm::vec3 center, glm::vec3 right, float t);

  template <class V>
  void Describe(V& v) {
    v("leftAnchor", leftAnchor);
    v("centerAnchor", centerAnchor);
    v("rightAnchor", rightAnchor);
    v("arrowHolder", arrowHolder);
  }
};

}  // namespace battle::prototypes
