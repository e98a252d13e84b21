#pragma once
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "progression/base/BaseView.h"
#include "progression/base/TileManager.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/CameraOrbit.h"
#include "progression/maps/CameraZoom.h"

namespace progression::base {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using core::controller::GameController;
using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;
using Kind = progression::base::BaseGrid::Piece::Kind;

// Frames the built base each time the base opens: the rig over its middle, the camera as near as lets the
// whole of it (with its free slots) show show between the title and the build button on this screen.
struct BaseFraming : engine::scene::Comp<BaseFraming> {
  Ref<TileManager> tiles;
  Ref<progression::maps::CameraZoom> zoom;
  glm::vec3 toEye{0, 24, -18};  // the camera's direction from the rig, world units
  float fieldOfView = 50;       // vertical, degrees
  float viewShare = 0.62f;      // of the screen's height left to the base by the bars and buttons

  void OnEnable() override {
    auto* t = tiles.Get();
    Object* rig = object().parent();
    if (!t || !rig) return;
    glm::vec3 lo{1e9f}, hi{-1e9f};
    const auto& m = t->matrix();
    for (int z = 0; z < BaseGrid::kSize; ++z)
      for (int x = 0; x < BaseGrid::kSize; ++x)
        if (m[static_cast<size_t>(z)][static_cast<size_t>(x)] != 0) {
          const glm::vec3 p = t->GetPosition(x, z);
          lo = glm::min(lo, p);
          hi = glm::max(hi, p);
        }
    if (lo.x > hi.x) return;
    const float tile = t->db.tileSize;
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const glm::vec2 half = glm::vec2(hi.x - lo.x, hi.z - lo.z) * 0.5f + 1.2f * tile;
    const glm::vec2 px = engine::input::Input::Get().ScreenSize();
    const float aspect = px.y > 0 ? px.x / px.y : 9.0f / 16.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 dir = glm::normalize(toEye);
    // Across, the base's width against the horizontal field; down the screen, its depth foreshortened by
    // the camera's pitch against the share of the height it is given.
    const float across = half.x / (tanHalf * aspect);
    const float down = half.y * dir.y / (tanHalf * viewShare);
    float distance = std::max(across, down);
    if (auto* z = zoom.Get()) distance = std::clamp(distance, z->minDistance, z->maxDistance);
    rig->transform.SetPosition({centre.x, rig->transform.Position().y, centre.z});
    object().transform.localPosition = dir * distance;
  }
};

}  // namespace progression::base
