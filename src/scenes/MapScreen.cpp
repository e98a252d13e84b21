/*
 * Builds the event map as a 3D scene with a canvas layer over it, and wires both to the game.
 * BuildMaps creates the manager, gives it templates and reward callbacks, then builds the layer
 * and shell, and connects them last, once their references are set. The 3D map is built when the
 * manager's template is called: the points of all fragments are joined into one path, and that
 * path shapes the ground, track, bushes and camera start. Callbacks that outlive BuildMaps hold
 * Refs or copies rather than references to its locals.
 */
#include "scenes/MapScreen.h"
#include "core/ui/ScreenParts.h"
#include "scenes/MapSolids.h"
#include "scenes/SideColumn.h"
#include "scenes/WorldMapScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "core/controller/GameController.h"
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
#include "meta/inventory/InventoryManager.h"
#include "meta/shop/ShopService.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/CameraZoom.h"
#include "progression/maps/EventMapContent.h"
#include "progression/maps/MapManager.h"
#include "progression/maps/MapPoint.h"
#include "progression/maps/MapShell.h"
#include "progression/maps/PointLabels.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::controller::GameController;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Label;
using engine::ui::Rect;
using progression::maps::EventMapContent;
using progression::maps::MapPoint;
using progression::maps::PointLabels;

// Takes a plain function pointer, so just lambdas without captures fit. Meshes that depend on the
// map's content call Mesh::Shared directly with a capturing lambda.
engine::render::MeshPtr Shared(const char* key, Mesh (*make)()) { return Mesh::Shared(key, make); }

// A point: a stone disc whose colour tells done, current and ahead, with boss and chest markers.
Object& BuildPoint(Object& fragment, glm::vec2 at, Object& labels) {
  // The point lives in the 3D fragment, but its number is a canvas label under `labels`, so the
  // two have different parents and are tied together through point.text alone.
  Object& o = fragment.CreateChild("Point");
  // Map positions are vec2 of x and z, so at.y becomes the z coordinate; {3, 8} stands at x 3, z
  // 8.
  o.transform.localPosition = {at.x, 0, at.y};
  auto& point = o.Add<MapPoint>();
  auto disc = Shared("map disc", [] { return MeshBuilder::Cylinder(1.3f, 0.35f, 24); });
  // The three discs lie at exactly the same place and are all left active here, so the point's
  // state has to pick which one shows.
  point.done = Ref<Object>(&Solid(o, "Done", disc, 0x4CC93F, {0, 0.1f, 0}));
  point.curr = Ref<Object>(&Solid(o, "Current", disc, 0xFFC425, {0, 0.1f, 0}));
  point.locked = Ref<Object>(&Solid(o, "Locked", disc, 0xC9D3E0, {0, 0.1f, 0}));
  Object& boss = o.CreateChild("Boss");
  Solid(boss, "Head", Shared("map boss", [] { return MeshBuilder::Sphere(0.7f, 16, 10); }), 0xF0483E,
        {1.7f, 0.9f, 0.3f}, true);
  for (float side : {-1.0f, 1.0f})
    Solid(boss, "Horn", Shared("map horn", [] { return MeshBuilder::Cone(0.2f, 0.6f, 10); }), 0xF7F4EC,
          {1.7f + side * 0.45f, 1.6f, 0.3f});
  boss.SetActive(false);
  point.boss = Ref<Object>(&boss);
  Object& chest = o.CreateChild("Chest");
  auto box = Shared("map chest", [] { return MeshBuilder::RoundedBox({1.1f, 0.7f, 0.8f}, 0.1f); });
  Solid(chest, "Box", box, 0xB86A2E, {-1.8f, 0.5f, 0.2f}, true);
  // The closed and the opened lid ask for the same mesh key, so both lambdas must go on making the
  // same box. Change the size in one and it has to change in the other.
  Object& closed = Solid(chest, "Closed",
                         Shared("map lid",
                                [] {
                                  return MeshBuilder::Box({1.15f, 0.3f, 0.85f});
                                }),
                         0xD9843C, {-1.8f, 1.0f, 0.2f});
  // The raised lid sits 0.25 higher and 0.45 further along z than the closed one, tilted by 60
  // degrees, with the gold where the closed lid was. It starts hidden so that the two lids don't
  // show together.
  Object& opened = chest.CreateChild("Opened");
  Solid(opened, "Lid",
        Shared("map lid",
               [] {
                 return MeshBuilder::Box({1.15f, 0.3f, 0.85f});
               }),
        0xD9843C, {-1.8f, 1.25f, 0.65f})
      .transform.localRotation = glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0));
  Solid(opened, "Gold", Shared("map gold", [] { return MeshBuilder::Sphere(0.3f, 12, 8); }), 0xFFC425,
        {-1.8f, 0.95f, 0.2f});
  opened.SetActive(false);
  chest.SetActive(false);
  point.chest = Ref<Object>(&chest);
  point.chestClosed = Ref<Object>(&closed);
  point.chestOpened = Ref<Object>(&opened);
  Object& label = Place(labels, "PointNumber", {0, 0}, {160, 110});
  auto& text = label.Add<Label>("", 64);
  text.outlineWidth = 7;
  text.outlineColor = pal::outline;
  point.text = Ref<Label>(&text);
  return o;
}

// The path's line through all the points, in order (x, z).
float PathDistance(glm::vec2 p, const std::vector<glm::vec2>& path) {
  // The nearest distance over all segments. The clamp keeps the foot of the perpendicular within
  // its segment: for a path from (0,0) to (10,0), the point (3,4) gives t 0.3 and distance 4,
  // while (-3,4) clamps to t 0 and gives 5. The 1e-6 floor avoids dividing by zero when two points
  // coincide. An empty path returns 1e9, which counts as far from everything.
  float best = 1e9f;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const glm::vec2 a = path[i], ab = path[i + 1] - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + ab * t));
  }
  // One point makes no segment, so the loop never runs and the distance is measured to the point
  // itself.
  if (path.size() == 1) best = glm::distance(p, path[0]);
  return best;
}

// The ground's shape: flat along the path and at each pond, rolling into hills away from them; the same
// for every run.
struct Ground {
  // Height reads both lists on each call, so they must be filled before the terrain or scenery is
  // made.
  std::vector<glm::vec2> path, ponds;  // x, z

  // World units above the path's level.
  float Height(glm::vec2 p) const {
    // A factor from 0 to 1 on the hills: 0 within 2.6 units of the path, about 0.5 at 5.05, and 1
    // from 7.5 on. Ponds can lower it further, and the smallest factor wins.
    float flat = glm::smoothstep(2.6f, 7.5f, PathDistance(p, path));
    for (glm::vec2 pond : ponds) flat = std::min(flat, glm::smoothstep(2.8f, 5.0f, glm::distance(p, pond)));
    // The waves range between 0 and 2.8 around 1.4; the floor of 0.3 below keeps ground far from
    // the path from sinking to the path's level.
    const float hills = 1.4f + 0.9f * std::sin(p.y * 0.23f + 1.3f) * std::cos(p.x * 0.31f) +
                        0.5f * std::sin(p.x * 0.7f + p.y * 0.41f);
    return flat * std::max(hills, 0.3f);
  }
};

glm::vec4 Mix(uint32_t a, uint32_t b, float t) { return glm::mix(Rgb(a), Rgb(b), glm::clamp(t, 0.0f, 1.0f)); }

// The island: one faceted mesh in grass, with lighter meadow on the flat and darker grass up the hills,
// sloping to sand at its shore.
Mesh Terrain(const EventMapContent& content, const Ground& ground) {
  const glm::vec2 size = content.groundSize;
  // Truncated to whole cells, so a cell is never narrower than 1.5 units: a side of 40 gives 26
  // cells.
  const glm::ivec2 cells{static_cast<int>(size.x / 1.5f), static_cast<int>(size.y / 1.5f)};
  Mesh m = MeshBuilder::PlaneGrid(size, cells);
  for (auto& v : m.vertices) {
    // Vertices are relative to the plane's centre, and BuildScenery places the mesh at
    // groundCenterZ. Adding that offset samples the height in the map's coordinates, where the
    // path and ponds are given. The edge distance below needs the unshifted position.
    const glm::vec2 p{v.position.x, v.position.z + content.groundCenterZ};
    const float edge =
        std::min(size.x * 0.5f - std::abs(v.position.x), size.y * 0.5f - std::abs(v.position.z));
    const float shore = glm::smoothstep(0.0f, 4.0f, edge);
    const float h = ground.Height(p);
    // Fades from the ground's height to 1.6 below over the outer 4 units. At the very edge y is
    // -1.6; 2 units in, shore is 0.5, so ground of height 1 ends at 0.5 - 0.8 = -0.3.
    v.position.y = h * shore - 1.6f * (1 - shore);
    // Sand goes by the final height, but the greens go by the height before the shore slope:
    // meadow darkens up to 0.9, then the hill colour darkens until 1.9, where Mix clamps.
    v.color = v.position.y < -0.35f ? Rgb(0xF2DFA7)
              : h > 0.9f            ? Mix(0x5DB548, 0x4A9A3C, h - 0.9f)
                                    : Mix(0x86CC62, 0x5DB548, h / 0.9f);
  }
  // Faceting comes after the heights are set, so that it works on the final shape.
  m.Facet();
  return m;
}

// A dirt track from point to point, just over the flat ground along the path.
Mesh Track(const std::vector<glm::vec2>& path) {
  Mesh m;
  const glm::vec4 dirt = Rgb(0xE0B77A), edge = Rgb(0xC99A5B);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const glm::vec2 a = path[i], b = path[i + 1];
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    // Nearly coinciding points give no usable direction, so the segment is skipped along with its
    // joint.
    if (length < 1e-3f) continue;
    // The box's length runs along z, and this angle about y turns z onto the segment. A segment
    // along +x, d = (5, 0), gives 90 degrees.
    const float turn = std::atan2(d.x, d.y);
    // Two layers per segment: the wider edge lies 0.02 lower, so it shows as a rim of 0.25 on both
    // sides of the dirt.
    for (auto [width, y, colour] : {std::tuple{1.7f, 0.03f, edge}, std::tuple{1.2f, 0.05f, dirt}}) {
      Mesh strip = MeshBuilder::Box({width, 0.04f, length});
      strip.SetColor(colour);
      const glm::vec2 mid = (a + b) * 0.5f;
      m.Append(strip, glm::rotate(glm::translate(glm::mat4(1), {mid.x, y, mid.y}), turn, glm::vec3(0, 1, 0)));
      // A disc as wide as the strip at the segment's end fills the gap on the outside of a bend.
      Mesh joint = MeshBuilder::Cylinder(width * 0.5f, 0.04f, 12);
      joint.SetColor(colour);
      m.Append(joint, glm::translate(glm::mat4(1), {b.x, y, b.y}));
    }
  }
  return m;
}

// Trees, rocks and ponds of the map's content, bushes along the track, all in one mesh; placed on the
// ground where it stands. Bushes come from a fixed seed, so every run shows the same map.
Mesh Scenery(const EventMapContent& content, const Ground& ground) {
  Mesh m;
  const auto& path = ground.path;
  // Gives a transform standing on the ground at p, lowered by `sink` so that the base doesn't
  // hover on a slope.
  auto at = [&ground](glm::vec2 p, float sink) {
    return glm::translate(glm::mat4(1), {p.x, ground.Height(p) - sink, p.y});
  };
  for (const auto& item : content.scenery) {
    const auto seed = static_cast<uint64_t>(item.seed);
    if (item.kind == "tree") {
      m.Append(MeshBuilder::Tree(seed, 3.2f), at(item.at, 0.1f));
    } else if (item.kind == "rock") {
      Mesh rock = MeshBuilder::Rock(seed, 1.1f);
      rock.SetColor(Rgb(0xA7AEBD));
      // The last branch draws whatever is neither tree nor rock as a pond, so a new kind needs a
      // branch of its own.
      m.Append(rock, at(item.at, 0.1f));
    } else {
      // A pond: a sand rim around still water, on the flat ground kept for it.
      for (auto [radius, y, colour] :
           {std::tuple{2.6f, 0.0f, 0xF2DFA7u}, std::tuple{2.1f, 0.04f, 0x3F9FE0u}}) {
        Mesh disc = MeshBuilder::Cylinder(radius, 0.3f, 18);
        disc.SetColor(Rgb(colour));
        // Height is 0 under the pond, since the ground is flat within 2.8 units and the rim's
        // radius is 2.6. The sand thus stands at -0.1 and the water at -0.06, just above it.
        m.Append(disc, at(item.at, 0.1f - y));
      }
    }
  }
  // The bushes share one sequence of draws, so adding or removing a draw in the loop moves and
  // recolours those that follow.
  engine::base::Random random(20231);
  for (size_t i = 0; i + 1 < path.size(); ++i)
    for (int k = 0; k < 2; ++k) {
      const glm::vec2 a = path[i], b = path[i + 1];
      // The unit vector across the segment; the small offset keeps normalize from dividing by zero
      // when both points coincide. The two values of k put one bush on each side, at least 2 units
      // from the centre line and so clear of this segment's track, which is 0.85 wide to a side.
      const glm::vec2 side = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x) + 1e-4f);
      const glm::vec2 p =
          glm::mix(a, b, random.Range(0.2f, 0.8f)) + side * (k ? 1.0f : -1.0f) * random.Range(2.0f, 3.2f);
      Mesh bush = MeshBuilder::Sphere(random.Range(0.35f, 0.6f), 7, 5);
      bush.SetColor(random.Chance(0.3f) ? Rgb(0xF08FB0) : Rgb(0x3DAE52));
      m.Append(bush, at(p, 0.1f));
    }
  m.Facet();
  return m;
}

void BuildScenery(Object& map, const EventMapContent& content, const std::vector<glm::vec2>& path) {
  // Ponds are collected before any mesh is made, because the terrain flattens itself around them.
  Ground ground{path, {}};
  for (const auto& item : content.scenery)
    if (item.kind == "pond") ground.ponds.push_back(item.at);
  // The terrain's vertices are centred on the plane, so the object carries the z offset; track and
  // scenery are already in map coordinates and stay at zero. All three have their colours in the
  // vertices, hence the white.
  Solid(map, "Ground", Mesh::Shared("map ground", [&content, &ground] { return Terrain(content, ground); }),
        0xFFFFFF, {0, 0, content.groundCenterZ});
  Solid(map, "Sea",
        Shared("map sea",
               [] {
                 return MeshBuilder::Box({400, 0.5f, 400});
               }),
        0x3F9FE0, {0, -1.2f, content.groundCenterZ});
  Solid(map, "Track", Mesh::Shared("map track", [&path] { return Track(path); }), 0xFFFFFF, {0, 0, 0});
  Solid(map, "Scenery", Mesh::Shared("map scenery", [&content, &ground] { return Scenery(content, ground); }),
        0xFFFFFF, {0, 0, 0});
}

Object& BuildRig(Object& map, const EventMapContent& content, glm::vec2 start) {
  Object& rig = map.CreateChild("MapRig");
  rig.transform.localPosition = {0, 0, start.y};
  auto& drag = rig.Add<progression::maps::CameraDrag>();
  drag.inertial = true;
  // The limits are in world space, so they start from the map's origin and not from the rig's
  // local position: an origin x of 100 allows 88 to 112.
  drag.limitX = {content.origin.x - 12, content.origin.x + 12};  // world units
  auto& zoom = rig.Add<progression::maps::CameraZoom>();
  zoom.minDistance = content.camera.minDistance;
  zoom.maxDistance = content.camera.maxDistance;
  Object& eye = rig.CreateChild("MapCamera");
  eye.transform.localPosition = {0, content.camera.height, -content.camera.back};
  // Tilts the camera down by the angle whose tangent is height over back, which aims it at the
  // rig's own position. With both at 20 the tilt is 45 degrees.
  eye.transform.localRotation =
      glm::angleAxis(std::atan2(content.camera.height, content.camera.back), glm::vec3(1, 0, 0));
  auto& camera = eye.Add<engine::render::Camera>();
  camera.fieldOfView = 50;
  auto& look = eye.Add<FixedLook>().look;
  look.fogStart = 60;
  look.fogEnd = 150;
  drag.camera = Ref<engine::render::Camera>(&camera);
  // Read from the map's world position, so the map must already hang under its placed parent when
  // the rig is built.
  drag.floorY = map.transform.Position().y;
  eye.SetActive(false);
  return rig;
}

}  // namespace

Object& BuildMapCursor(Object& parent) {
  // Handed to the manager as its cursor template, so it keeps no state and builds a whole new
  // cursor under whichever parent it is given.
  Object& cursor = parent.CreateChild("MapCursor");
  Solid(cursor, "Body", Shared("map pawn", [] { return MeshBuilder::Capsule(0.45f, 1.4f, 14); }), 0x1E88F7,
        {0, 0.3f, 0}, true);
  Solid(cursor, "Head", Shared("map pawn head", [] { return MeshBuilder::Sphere(0.42f, 16, 10); }), 0xFFD9B0,
        {0, 1.35f, 0});
  Solid(cursor, "Flag",
        Shared("map pennant",
               [] {
                 return MeshBuilder::Box({0.8f, 0.5f, 0.06f});
               }),
        0xF0483E, {0.5f, 2.2f, 0});
  return cursor;
}

namespace {

// The title and the text are keys of the game's texts.
Object& Panel(Object& layer, const char* name, const char* title, const char* text, const char* icon,
              const char* button, std::function<void()> onClick) {
  // Shared by the welcome and finish panels: a dimmed screen with a card of title, picture, text
  // and one button. It starts hidden, and `onClick` has to do the closing.
  Object& panel = kit::Screen(layer, name);
  // Inside a screen that already keeps clear of the banner, once is enough.
  if (layer.Get<engine::ui::SafeArea>()) panel.Get<engine::ui::SafeArea>()->clearsReserved = false;
  Dim(panel);
  Object& card = kit::Card(panel, std::string(name) + "Card");
  Keyed(kit::Title(card, "", {110, 160}), title);
  Object& pic = card.CreateChild("Picture");
  pic.Add<Rect>().size = {260, 260};
  Picture(pic, icon);
  Keyed(kit::Text(card, "", {56, 150, 0, pal::night, 0, true}), text);
  Keyed(kit::Button(card, button, "", kit::Style::go, std::move(onClick)), "map.goOn");
  panel.SetActive(false);
  return panel;
}

void BuildLayer(Object& canvas, progression::maps::MapShell& shell, Object& labels) {
  // The layer is found through the labels, so these must already be its child.
  Object& layer = *labels.parent();
  Keyed(Caption(layer, "Title", "ADVENTURE", 100, {0.5f, 0}, {900, 140}, {0, 150}), "map.title");
  auto& close = kit::Button(layer, "MapCloseButton", "", kit::Style::enemy,
                            [s = Ref<progression::maps::MapShell>(&shell)] {
                              if (s) s->HideMap();
                            },
                            {{140, 140}, 40, "icons/home.svg"});
  close.object().Get<Rect>()->At({1, 0}, {140, 140}, {-30, 150});
  shell.closeButton = Ref<Object>(&close.object());
  auto welcome = [s = Ref<progression::maps::MapShell>(&shell)] {
    if (s && s->welcomePanel) s->welcomePanel->SetActive(false);
  };
  // The welcome panel goes beside the layer, on its parent, so hiding the layer doesn't hide it.
  // The finish panel goes inside the layer and can be seen only while the map is open.
  shell.welcomePanel =
      Ref<Object>(&Panel(layer.parent() ? *layer.parent() : canvas, "MapWelcomePanel", "map.welcome",
                         "map.welcomeText", "icons/map.svg", "MapWelcomeButton", welcome));
  shell.finishPanel =
      Ref<Object>(&Panel(layer, "MapFinishPanel", "map.finish", "map.finishText", "icons/chest.svg",
                         "MapFinishButton", [s = Ref<progression::maps::MapShell>(&shell)] {
                           if (s) s->CloseFinish();
                         }));
}

}  // namespace

void BuildMaps(engine::scene::Scene& scene, GameController& gc, core::ui::UIManager& ui) {
  const EventMapContent content = EventMapContent::Load();
  Object& managerObject = scene.Create("EventMap");
  managerObject.transform.localPosition = content.origin;
  auto& map = managerObject.Add<progression::maps::MapManager>();
  // The win layer must exist and have a parent; that parent is the canvas everything here is built
  // on.
  Object& canvas = *ui.layers.win->parent();
  Object& layer = kit::Screen(canvas, "MapLayer");
  Object& labels = Place(layer, "PointNumbers", {0, 0}, {1080, 1920});
  labels.Get<Rect>()->pivot = {0, 0};
  // The template can run after this function has returned, so it copies the content and holds the
  // labels by Ref. The labels must still exist when it runs, as each point adds its number there.
  map.mapTemplate = [content, l = Ref<Object>(&labels)](Object& parent) -> Object& {
    Object& container = parent.CreateChild("Map");
    std::vector<glm::vec2> all;
    // Joining the fragments first lets the track run on across their borders: fragments of 3 and 4
    // points make one path of 7 points and 6 segments.
    for (const auto& stretch : content.fragments) all.insert(all.end(), stretch.begin(), stretch.end());
    BuildScenery(container, content, all);
    for (const auto& stretch : content.fragments) {
      // Fragments stay at the container's origin, because their points use the same coordinates as
      // the ground and track.
      Object& fragment = container.CreateChild("Fragment");
      fragment.Add<progression::maps::MapFragment>();
      for (glm::vec2 at : stretch) {
        BuildPoint(fragment, at, *l);
      }
    }
    BuildRig(container, content, all.empty() ? glm::vec2(0) : all.front());
    return container;
  };
  map.cursorTemplate = BuildMapCursor;
  // The inventory is looked up when parts are given, not now, so it may be created later; without
  // one, nothing is given. The scene is held by reference and must outlive this callback.
  map.giveParts = [&scene](const std::vector<std::string>& parts) {
    if (auto* inventory = scene.FindComponent<meta::inventory::InventoryManager>(true))
      inventory->AddRewards(parts, false);
  };
  // Takes effect only if the shop service already exists at this moment, whereas giveHat looks it
  // up again on each call.
  if (auto* shop = meta::shop::ShopService::inst.Get()) shop->prizeHat = content.hatIndex;
  // Unlocks the hat before putting it on, and does nothing if the shop or its manager is absent.
  map.giveHat = [hat = content.hatIndex] {
    auto* shop = meta::shop::ShopService::inst.Get();
    if (!shop || !shop->manager) return;
    shop->manager->Unlock(battle::carts::SkinType::hat, hat);
    shop->SetSkin(battle::carts::SkinType::hat, hat);
  };
  layer.Add<PointLabels>().map = Ref<progression::maps::MapManager>(&map);

  auto& shell = canvas.Add<progression::maps::MapShell>();
  shell.mapLayer = Ref<Object>(&layer);
  shell.drawLayer = ui.layers.draw;
  shell.winLayer = ui.layers.win;
  shell.gameoverLayer = ui.layers.gameover;
  shell.rankUpLayer = ui.layers.rankUp;
  BuildLayer(canvas, shell, labels);
  BuildWorldMap(scene, layer);
  // Without a draw layer there is no map button, and shell.mapButton stays unset. The button
  // starts hidden.
  if (ui.layers.draw) {
    auto& button =
        kit::Button(LeftSlot(*ui.layers.draw, "MapSlot", {140, 140}), "MapButton", "", kit::Style::go,
                    [s = Ref<progression::maps::MapShell>(&shell)] {
                      if (s) s->ShowMap();
                    },
                    {{140, 140}, 40, "icons/map.svg"});
    shell.mapButton = Ref<Object>(&button.object());
    button.object().SetActive(false);
  }
  layer.SetActive(false);
  // Tells the caller whether the shell hid the map for the tab; false if the shell is gone.
  ui.hideMap = [s = Ref<progression::maps::MapShell>(&shell)] { return s && s->HideForTab(); };
  // Comes after the panels, layers and buttons are assigned, so that the shell already has them
  // when the controller reaches it.
  shell.Connect(gc);
  gc.hooks.maps.Bind(shell);
}

}  // namespace scenes
