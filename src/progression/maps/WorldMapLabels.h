#pragma once
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "core/ui/ScreenParts.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Scene.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/CameraZoom.h"
#include "progression/maps/MapCountry.h"
#include "progression/maps/MapWorldManager.h"
#include "progression/maps/WorldMapContent.h"
#include "progression/ranking/CountryCodes.h"

namespace progression::maps {

namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;

// The banner over the map (flag, country, continent and the walked points) and each country's name over
// its land, while the world map is up; the event map's title stands down meanwhile.
struct WorldMapLabels : engine::scene::Comp<WorldMapLabels> {
  Ref<MapWorldManager> map;
  Ref<Object> banner, eventTitle, names;
  Ref<Label> flag, country, continent, progress;
  std::vector<glm::vec3> nameAnchors;  // world positions of the country names, by country, north of each

  void LateUpdate(float) override {
    const bool up = map && map->isMapActive();
    if (banner) banner->SetActive(up);
    if (names) names->SetActive(up);
    if (eventTitle) eventTitle->SetActive(!up);
    if (!up) return;
    Banner();
    Names();
  }

  void Banner() {
    MapCountry* c = map->currCountry.Get();
    if (!c) return;
    if (flag) flag->text = progression::ranking::CountryCodes::FlagEmoji(c->countryCode);
    if (country) country->text = Tr("country." + c->countryCode);  // follows a change of language
    if (continent) continent->text = Continent::GetDisplayName(c->continent);
    if (progress)
      progress->text = std::to_string(map->currLevel + 1) + " / " + std::to_string(c->totalLevels());
  }

  void Names() {
    auto* camera = map->mapCamera();
    const glm::vec2 px = engine::input::Input::Get().ScreenSize();
    if (!camera || px.x <= 0 || !names) return;
    for (size_t i = 0; i < nameAnchors.size() && i < names->children().size(); ++i) {
      Object& label = *names->children()[i];
      const glm::vec3 s = camera->WorldToScreen(nameAnchors[i], glm::ivec2(px));
      // Below the banner and above the bottom bar, so no name shows cut in half.
      // A country off the sides shows no name; one near a side keeps its name whole inside the screen.
      label.SetActive(s.z > 0 && s.z < 1 && s.y > px.y * 0.22f && s.y < px.y * 0.9f && s.x > 0 && s.x < px.x);
      if (auto* rect = label.Get<Rect>()) {
        const glm::vec2 at = glm::vec2(s) * (1080.0f / px.x);
        const float half = rect->size.x * 0.5f + kNameMargin;
        rect->position = {glm::clamp(at.x, half, 1080 - half), at.y};
      }
    }
  }
  static constexpr float kNameMargin = 20;  // design units from the screen's sides
};

}  // namespace progression::maps
