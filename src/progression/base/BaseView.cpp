/*
 * Switches between the drawing and the base by turning cameras and layers on and off, remembering
 * the drawing's camera on the way in to restore it on the way out.
 */
#include "progression/base/BaseView.h"

#include "engine/render/Camera.h"
#include "progression/base/TileManager.h"

namespace progression::base {

using engine::render::Camera;

void BaseView::Show(bool showBase) {
  if (showBase) {
    // On a repeated Show(true) the main camera can be the base's own, which must not be remembered
    // as the drawing's.
    if (Camera* main = Camera::Main(); main && main != baseCamera.Get()) {
      drawCamera_ = engine::scene::Ref<Camera>(main);
      main->object().SetActive(false);
    }
    if (baseCamera) baseCamera->object().SetActive(true);
  } else {
    if (auto* t = tiles.Get()) {
      if (t->state == 1) t->ToggleBuildMode(false);
      if (t->inv && t->inv->activeSelf()) t->ToggleInventory(false);
    }
    if (baseCamera) baseCamera->object().SetActive(false);
    if (drawCamera_) drawCamera_->object().SetActive(true);
  }
  if (baseLayer) baseLayer->SetActive(showBase);
  if (drawLayer) drawLayer->SetActive(!showBase);
}

}  // namespace progression::base
