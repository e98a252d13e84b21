/*
 * Sets up the world map in two stages. BuildWorldMap runs at once: it places the manager object,
 * hands it a function that builds the terrain, and lays the country names and the banner over the
 * shared map layer. BuildTemplate does its work when that function is called, making sea,
 * continents, countries and camera rig under the parent it is given. Both stages read the same
 * WorldMapContent, whose 2D positions hold x and z. The cameras, the banner and the container of
 * names start inactive.
 */
#include "scenes/WorldMapScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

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
#include "progression/maps/WorldMapLabels.h"
#include "progression/ranking/CountryCodes.h"
#include "scenes/MapSolids.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using progression::maps::WorldMapLabels;

namespace pal = engine::ui::kit::palette;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;
using progression::maps::Continent;
using progression::maps::MapCountry;
using progression::maps::MapPoint;
using progression::maps::MapWorldManager;
using progression::maps::WorldMapContent;

constexpr float kLandDepth = 0.8f;  // world units of a country's slab

// A lumpy oval of the country's size, counter-clockwise in (x, z).
std::vector<glm::vec2> Outline(const WorldMapContent::Country& c, float grow) {
  std::vector<glm::vec2> out;
  constexpr int kSteps = 40;
  const float phase = static_cast<float>(c.seed) * 1.7f;
  for (int i = 0; i < kSteps; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSteps;
    // The two waves keep the factor between 0.86 and 1.14, and their whole numbers of bumps, 3 and
    // 5, let the ring close without a step. The seed only shifts the waves, so countries of equal
    // size can still have different coasts.
    const float wobble = 1 + 0.09f * std::sin(3 * a + phase) + 0.05f * std::sin(5 * a + 2 * phase);
    // The size is a full width, hence the half: with size.x = 10, seed 0 and grow 1, step 0 gives
    // x = 5, and the shore's grow of 1.1 gives 5.5.
    out.push_back(glm::vec2(std::cos(a) * c.size.x, std::sin(a) * c.size.y) * (0.5f * wobble * grow));
  }
  return out;
}

// A slab lying on the ground, its top at `top`: the outline is extruded along z, then laid flat.
Object& Slab(Object& parent, const char* name, engine::render::MeshPtr mesh, uint32_t color, float top) {
  Object& o = Solid(parent, name, std::move(mesh), color, {0, top - kLandDepth / 2, 0});
  // The quarter turn about x carries the outline's y onto z and the extrusion axis onto the
  // vertical, so outline points keep their (x, z) meaning.
  o.transform.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  return o;
}

void BuildLand(Object& country, const WorldMapContent::Country& c, float top) {
  const std::string key = "world land " + c.code;
  // The shore is a tenth wider than the land and lies 0.25 lower, so it shows as a rim around it.
  Slab(country, "Shore",
       Mesh::Shared(key + " shore", [c] { return MeshBuilder::Extrude(Outline(c, 1.1f), kLandDepth); }),
       0xF3E2B3, top - 0.25f);
  Slab(country, "Land", Mesh::Shared(key, [c] { return MeshBuilder::Extrude(Outline(c, 1), kLandDepth); }),
       c.color, top);
  if (std::min(c.size.x, c.size.y) < 9) return;
  // Two trees and a rock clear of the path, which runs high on the west and low on the east.
  const glm::vec2 half = c.size * 0.5f;
  // Key and shape both depend on seed % 4 alone, so four keys cover the trees of all countries. A
  // shape that used more of the seed would need it in the key as well.
  const uint64_t seed = static_cast<uint64_t>(c.seed);
  auto tree = Mesh::Shared("world tree " + std::to_string(seed % 4),
                           [seed] { return MeshBuilder::Tree(seed % 4, 2.2f); });
  Solid(country, "Tree", tree, 0x3E9B4F, {half.x * 0.45f, top, half.y * 0.5f}, true);
  Solid(country, "Tree", tree, 0x3E9B4F, {-half.x * 0.5f, top, -half.y * 0.45f}, true);
  Solid(country, "Rock", Mesh::Shared("world rock", [] { return MeshBuilder::Rock(7, 0.7f); }), 0x9AA3B5,
        {half.x * 0.1f, top, -half.y * 0.6f}, true);
}

void BuildPoints(Object& country, const WorldMapContent::Country& c, float top, float radius) {
  // The key does not carry the radius, so every call has to pass the same one; BuildTemplate
  // passes content.pointRadius for each country.
  auto disc = Mesh::Shared("world disc", [radius] { return MeshBuilder::Cylinder(radius, 0.3f, 20); });
  auto stone = Mesh::Shared("world stone", [] { return MeshBuilder::Cylinder(0.2f, 0.1f, 8); });
  for (size_t i = 0; i < c.points.size(); ++i) {
    Object& o = country.CreateChild("Point");
    o.transform.localPosition = {c.points[i].x, top, c.points[i].y};
    auto& point = o.Add<MapPoint>();
    // The three discs stand on the same spot, one for each state. Their references are set before
    // SetProgress gives the point its starting state.
    point.done = Ref<Object>(&Solid(o, "Done", disc, 0x4CC93F, {0, 0.1f, 0}));
    point.curr = Ref<Object>(&Solid(o, "Current", disc, 0xFFC425, {0, 0.1f, 0}));
    point.locked = Ref<Object>(&Solid(o, "Locked", disc, 0xF7F4EC, {0, 0.1f, 0}));
    point.SetProgress(false, false);
    // The last point has no successor; going on would read past the end of the list.
    if (i + 1 == c.points.size()) break;
    for (int k = 1; k < 3; ++k) {
      // Two stones split the gap into thirds: between points at x = 0 and x = 6 they lie at 2 and
      // 4. They hang on the country, not on the point, because these coordinates are local to the
      // country.
      const glm::vec2 p = c.points[i] + (c.points[i + 1] - c.points[i]) * (static_cast<float>(k) / 3);
      Solid(country, "Stone", stone, 0xFFFFFF, {p.x, top + 0.02f, p.y});
    }
  }
}

// The camera that frames the country: the rig takes its holder's turn and its own height and tilt.
void BuildReferenceCamera(Object& country, const WorldMapContent::Country& c) {
  Object& holder = country.CreateChild("CameraHolder");
  Object& eye = holder.CreateChild("CountryCamera");
  eye.transform.localPosition = {0, c.cameraHeight, -c.cameraBack};
  // This tilt aims the eye at the holder's origin, the country's centre: height 10 and distance 10
  // give 45 degrees down. Changing either value keeps the centre in view.
  eye.transform.localRotation = glm::angleAxis(std::atan2(c.cameraHeight, c.cameraBack), glm::vec3(1, 0, 0));
  eye.Add<engine::render::Camera>().SetEnabled(false);
  eye.SetActive(false);
}

void BuildRig(Object& map, const WorldMapContent& content) {
  Object& rig = map.CreateChild("WorldRig");
  auto& drag = rig.Add<progression::maps::CameraDrag>();
  drag.inertial = true;
  // The limits are world coordinates, so the map's origin is added in: with origin.x = 1000 and
  // sea.x = 200, x runs from 910 to 1090. Along z the range reaches less far forward (0.4) than
  // back (0.5).
  drag.limitX = {content.origin.x - content.sea.x * 0.45f, content.origin.x + content.sea.x * 0.45f};
  drag.limitZ = {content.origin.z - content.sea.y * 0.5f, content.origin.z + content.sea.y * 0.4f};
  auto& zoom = rig.Add<progression::maps::CameraZoom>();
  zoom.minDistance = content.minDistance;
  zoom.maxDistance = content.maxDistance;
  Object& eye = rig.CreateChild("WorldCamera");
  eye.transform.localPosition = {0, 20, -14};
  auto& camera = eye.Add<engine::render::Camera>();
  camera.fieldOfView = 50;
  drag.camera = Ref<engine::render::Camera>(&camera);
  drag.floorY = content.origin.y;
  eye.SetActive(false);
}

Object& BuildTemplate(Object& parent, const WorldMapContent& content) {
  Object& map = parent.CreateChild("World");
  Solid(map, "Sea",
        Mesh::Shared("world sea",
                     [sea = content.sea] {
                       return MeshBuilder::Box({sea.x, 0.5f, sea.y});
                     }),
        0x3FA7E8, {0, -0.9f, 0});
  for (const auto& label : content.continents) {
    Object& o = map.CreateChild(Continent::Name(label.continent));
    o.transform.localPosition = {label.at.x, 0, label.at.y};
    o.Add<Continent>().continent = label.continent;
  }
  std::vector<std::pair<const WorldMapContent::Country*, MapCountry*>> made;
  for (size_t i = 0; i < content.countries.size(); ++i) {
    const auto& c = content.countries[i];
    Object& o = map.CreateChild(c.name);
    o.transform.localPosition = {c.center.x, 0, c.center.y};
    auto& country = o.Add<MapCountry>();
    country.continent = c.continent;
    country.countryCode = c.code;
    country.countryName = c.name;
    // Tops cycle through 0.10, 0.14 and 0.18 in list order.
    const float top = 0.1f + 0.04f * static_cast<float>(i % 3);  // neighbours that overlap never share a face
    BuildLand(o, c, top);
    BuildPoints(o, c, top, content.pointRadius);
    BuildReferenceCamera(o, c);
    made.emplace_back(&c, &country);
  }
  // Neighbours are linked in a second pass, since a country may name one that comes later in the
  // list. A code that matches no country adds nothing.
  for (auto& [c, country] : made)
    for (const std::string& code : c->neighbours)
      for (auto& [other, otherCountry] : made)
        if (other->code == code) country->neighboringCountries.emplace_back(&otherCountry->object());
  BuildRig(map, content);
  return map;
}

void BuildBanner(Object& layer, WorldMapLabels& labels) {
  // Left of the close button, which stands at the top right.
  Object& banner = Place(layer, "WorldBanner", {0, 0}, {840, 250}, {40, 140});
  Backing(banner, pal::night, 40, 6);
  // The texts start empty and are reached later through these references. Flag and country share
  // the first row: the flag ends at 40 + 130 = 170, and the name runs from 180 to 800, leaving 40
  // of the banner's 840 free.
  labels.flag = Ref<Label>(&TextBox(banner, "WorldFlag", "", 90, {0, 0}, {130, 120}, {40, 15}));
  labels.flag->outlineWidth = 0;
  labels.country = Ref<Label>(&TextBox(banner, "WorldCountry", "", 80, {0, 0}, {620, 110}, {180, 20}));
  labels.continent = Ref<Label>(&TextBox(banner, "WorldContinent", "", 54, {0, 0}, {520, 80}, {40, 140}));
  labels.progress =
      Ref<Label>(&TextBox(banner, "WorldProgress", "", 54, {1, 0}, {220, 80}, {-40, 140}, pal::coin));
  banner.SetActive(false);
  labels.banner = Ref<Object>(&banner);
}

}  // namespace

void BuildWorldMap(engine::scene::Scene& scene, Object& mapLayer) {
  const WorldMapContent content = WorldMapContent::Load();
  Object& managerObject = scene.Create("WorldMap");
  managerObject.transform.localPosition = content.origin;
  auto& map = managerObject.Add<MapWorldManager>();
  // The function holds its own copy of the content, because the local one is gone once
  // BuildWorldMap returns.
  map.mapTemplate = [content](Object& parent) -> Object& { return BuildTemplate(parent, content); };
  map.cursorTemplate = BuildMapCursor;

  auto& labels = mapLayer.Add<WorldMapLabels>();
  Object& names = Place(mapLayer, "CountryNames", {0, 0}, {1080, 1920});
  names.Get<Rect>()->pivot = {0, 0};
  // Each pass adds one label and one anchor, so the two stay in the same order and an anchor's
  // index also finds its label.
  for (const auto& c : content.countries) {
    Label& name = Keyed(TextBox(names, "CountryName", "", 60, {0, 0}, {460, 84}), "country." + c.code);
    name.outlineWidth = 7;
    name.object().Get<Rect>()->pivot = {0.5f, 0.5f};  // centred over its point
    // The anchor is a world position over the country's edge in +z: origin (1000, 0, 0), centre
    // (10, 20) and size.y = 8 give (1010, 0.5, 24).
    labels.nameAnchors.push_back(content.origin + glm::vec3(c.center.x, 0.5f, c.center.y + c.size.y * 0.5f));
  }
  names.SetActive(false);
  labels.map = Ref<MapWorldManager>(&map);
  labels.names = Ref<Object>(&names);
  // The title is looked up now, so it must already be on the layer when BuildWorldMap is called.
  labels.eventTitle = Ref<Object>(mapLayer.Find("Title"));
  BuildBanner(mapLayer, labels);
}

}  // namespace scenes
