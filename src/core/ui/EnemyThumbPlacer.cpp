/*
 * Lays a picture made of world meshes over a UI placeholder. Each LateUpdate first matches the
 * picture's visibility to the slot's, then stops unless the slot's centre or the picture's child
 * count has changed. Otherwise it turns the slot into a world box, measures the meshes and lets
 * FitPicture choose position and scale.
 */
#include "core/ui/EnemyThumbPlacer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace core::ui {

using engine::scene::Object;
using engine::ui::Rect;

// Box (0,0)-(4,2) with local (-1,0)-(1,2) gives ratios 2 and 1, so the scale is 1 and the origin
// goes to (2,0): the picture then spans x 1 to 3 and y 0 to 2. A box or picture without area is
// centred at scale 1, which avoids dividing by zero.
PictureFit FitPicture(glm::vec2 boxMin, glm::vec2 boxMax, glm::vec2 localMin, glm::vec2 localMax) {
  const glm::vec2 box = boxMax - boxMin, local = localMax - localMin;
  if (box.x <= 0 || box.y <= 0 || local.x <= 0 || local.y <= 0) return {{(boxMin + boxMax) * 0.5f, 0}, 1};
  const float scale = std::min(box.x / local.x, box.y / local.y);
  const glm::vec2 at = (boxMin + boxMax) * 0.5f - (localMin + localMax) * 0.5f * scale;
  return {{at, 0}, scale};
}

void EnemyThumbPlacer::LateUpdate(float) {
  Object* picture = thumb.Get();
  Rect* slot = placeholder.Get();
  if (!picture || !slot) return;
  const bool shown = slot->object().ActiveInHierarchy();
  if (picture->activeSelf() != shown) picture->SetActive(shown);
  auto* camera = engine::render::Camera::Main();
  if (!shown || !camera) return;
  const engine::ui::Box px = slot->PixelBox();
  const size_t parts = picture->children().size();
  const glm::vec2 centre = px.Center();
  const glm::vec2 moved = centre - placedAt_;
  // Compares squared pixels, so no root is needed. The far-off starting value of placedAt_ makes
  // the first pass always place the picture.
  if (glm::dot(moved, moved) < 1e-10f && parts == pictureParts_) return;
  placedAt_ = centre;
  pictureParts_ = parts;
  // The drawing plane (z = 0) under the placeholder's corners.
  const glm::ivec2 screen(engine::input::Input::Get().ScreenSize());
  // How far the world's origin lies ahead of the camera: from z = 10, looking down -z, this is 10.
  const float depth = glm::dot(-camera->transform().Position(), camera->transform().Forward());
  const float inset = margin * slot->scale();
  const glm::vec2 a(camera->ScreenToWorld(px.min + inset, depth, screen));
  const glm::vec2 b(camera->ScreenToWorld(px.max - inset, depth, screen));
  // Sorted again because the pixel and world axes may run in opposite directions.
  const glm::vec2 boxMin = glm::min(a, b), boxMax = glm::max(a, b);
  // The picture's bounds at scale 1 about the thumb's origin.
  const glm::vec3 origin = picture->transform.localPosition;
  // The meshes are measured as they stand, at the scale of the last placing, so that scale is
  // divided out below; otherwise each placing would build on the one before. A scale of 0 counts
  // as 1.
  const float scale = picture->transform.localScale.x > 0 ? picture->transform.localScale.x : 1;
  bool any = false;
  glm::vec2 lo(0), hi(0);
  for (auto* renderer : picture->GetAllInChildren<engine::render::MeshRenderer>()) {
    if (!renderer->mesh || renderer->mesh->vertices.empty()) continue;
    const glm::vec3 mn = renderer->mesh->BoundsMin(), mx = renderer->mesh->BoundsMax();
    const glm::mat4 world = renderer->object().transform.WorldMatrix();
    // The three bits of c pick the corner: 5 is max x, min y, max z. All eight are needed because
    // a rotated part can have any of them outermost.
    for (int c = 0; c < 8; ++c) {
      const glm::vec3 corner{c & 1 ? mx.x : mn.x, c & 2 ? mx.y : mn.y, c & 4 ? mx.z : mn.z};
      const glm::vec2 p = (glm::vec2(world * glm::vec4(corner, 1)) - glm::vec2(origin)) / scale;
      // The first corner seeds the bounds, so the initial zeros never widen them.
      lo = any ? glm::min(lo, p) : p;
      hi = any ? glm::max(hi, p) : p;
      any = true;
    }
  }
  const PictureFit fit =
      any ? FitPicture(boxMin, boxMax, lo, hi) : PictureFit{{(boxMin + boxMax) * 0.5f, 0}, 1};
  picture->transform.localPosition = fit.position;
  picture->transform.localScale = glm::vec3(fit.scale);
}

}  // namespace core::ui
