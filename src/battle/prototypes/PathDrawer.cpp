/*
 * Spaces arrow images along a curve between two anchors and records them in directionalArrows,
 * from left to right with the anchors at the ends. Awake walks that same list to switch the images
 * off, so an anchor that carries an image is hidden too.
 */
#include "battle/prototypes/PathDrawer.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace battle::prototypes {

glm::vec3 PathDrawer::CurvePoint(glm::vec3 left, glm::vec3 center, glm::vec3 right, float t) {
  // Repeated mixing gives the quadratic Bézier: for (0,0), (1,2), (2,0) at t = 0.5 the two mixes
  // are (0.5,1) and (1.5,1), and the result is (1,1).
  const glm::vec3 leftToCenter = glm::mix(left, center, t);
  const glm::vec3 centerToRight = glm::mix(center, right, t);
  return glm::mix(leftToCenter, centerToRight, t);
}

void PathDrawer::Awake() {
  for (auto& arrow : directionalArrows)
    if (arrow)
      if (auto* image = arrow->Get<engine::ui::Image>()) image->SetEnabled(false);
}

void PathDrawer::LayArrows() {
  if (!object().ActiveInHierarchy()) return;
  if (arrowHolder)
    for (auto& child : arrowHolder->children()) child->Destroy();
  directionalArrows = {leftAnchor};
  if (leftAnchor && centerAnchor && rightAnchor && arrowHolder) {
    const auto& l = leftAnchor->transform;
    const auto& r = rightAnchor->transform;
    for (int i = 0; i < arrowCount; ++i) {
      // The half step keeps arrows off the anchors: four arrows sit at t = 0.125, 0.375, 0.625 and
      // 0.875.
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(arrowCount);
      auto& arrow = arrowHolder->CreateChild("PointingArrow");
      arrow.Add<engine::ui::Image>().texture = arrowSprite;
      arrow.transform.localScale = glm::vec3(1);
      arrow.transform.SetPosition(
          CurvePoint(l.Position(), centerAnchor->transform.Position(), r.Position(), t));
      arrow.transform.SetRotation(glm::normalize(glm::slerp(l.Rotation(), r.Rotation(), t)));
      directionalArrows.emplace_back(arrow);
    }
  }
  directionalArrows.emplace_back(rightAnchor);
}

}  // namespace battle::prototypes
