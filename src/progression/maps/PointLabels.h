#pragma once
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <tuple>

#include "core/controller/GameController.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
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
#include "engine/ui/SafeArea.h"
#include "engine/ui/kit/Kit.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/CameraZoom.h"
#include "progression/maps/EventMapContent.h"
#include "progression/maps/MapManager.h"
#include "progression/maps/MapPoint.h"
#include "progression/maps/MapShell.h"

namespace progression::maps {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Label;
using engine::ui::Rect;

// Keeps each point's number over its disc while the map camera looks. A number shows only inside the
// map's view, between the title and the tab bar, and never runs past the screen's sides.
struct PointLabels : engine::scene::Comp<PointLabels> {
  Ref<progression::maps::MapManager> map;
  float top = 330, bottom = 300;  // design units kept clear at the top and the bottom of the screen
  float margin = 20;              // kept from the screen's sides, design units
  void LateUpdate(float) override {
    if (!map) return;
    auto* camera = map->mapCamera();
    const glm::vec2 px = engine::input::Input::Get().ScreenSize();
    for (auto& ref : map->points) {
      if (!ref || !ref->text) continue;
      Object& label = ref->text->object();
      if (!camera || px.x <= 0) continue;
      const glm::vec3 s =
          camera->WorldToScreen(ref->transform().Position() + glm::vec3(0, 0.4f, 0), glm::ivec2(px));
      const float scale = 1080.0f / px.x;  // pixels to design units
      const glm::vec2 at = glm::vec2(s) * scale;
      auto* rect = label.Get<Rect>();
      if (!rect) continue;
      // The box's edges about its pivot, which stands on the point.
      const glm::vec2 before = rect->size * rect->pivot, after = rect->size - before;
      const bool seen = s.z > 0 && s.z < 1 && at.y - before.y > top && at.y + after.y < px.y * scale - bottom;
      label.SetActive(seen && ref->number > 0);
      rect->position = {glm::clamp(at.x, margin + before.x, 1080 - margin - after.x), at.y};
    }
  }
};

}  // namespace progression::maps
