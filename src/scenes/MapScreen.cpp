#include "scenes/MapScreen.h"
#include "scenes/MapSolids.h"
#include "scenes/ScreenParts.h"
#include "scenes/SideColumn.h"
#include "scenes/WorldMapScreen.h"

#include <string>

#include "core/controller/GameController.h"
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

namespace scenes {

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

engine::render::MeshPtr Shared(const char* key, Mesh (*make)()) { return Mesh::Shared(key, make); }

// A point: a stone disc whose colour tells done, current and ahead, with boss and chest markers.
Object& BuildPoint(Object& fragment, glm::vec2 at, Object& labels) {
  Object& o = fragment.CreateChild("Point");
  o.transform.localPosition = {at.x, 0, at.y};
  auto& point = o.Add<MapPoint>();
  auto disc = Shared("map disc", [] { return MeshBuilder::Cylinder(1.3f, 0.35f, 24); });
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
  Object& closed = Solid(chest, "Closed",
                         Shared("map lid",
                                [] {
                                  return MeshBuilder::Box({1.15f, 0.3f, 0.85f});
                                }),
                         0xD9843C, {-1.8f, 1.0f, 0.2f});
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

void BuildScenery(Object& map, const EventMapContent& content) {
  Object& ground = Solid(map, "Ground",
                         Mesh::Shared("map ground",
                                      [size = content.groundSize] {
                                        return MeshBuilder::Box({size.x, 1, size.y});
                                      }),
                         0x8FD46B, {0, -0.55f, content.groundCenterZ});
  (void)ground;
  Solid(map, "Sea",
        Shared("map sea",
               [] {
                 return MeshBuilder::Box({400, 0.5f, 400});
               }),
        0x3FA7E8, {0, -1.2f, content.groundCenterZ});
  for (const auto& item : content.scenery) {
    const uint64_t seed = static_cast<uint64_t>(item.seed);
    const bool tree = item.kind == "tree";
    auto mesh = Mesh::Shared((tree ? "map tree " : "map rock ") + std::to_string(seed), [tree, seed] {
      return tree ? MeshBuilder::Tree(seed, 3.2f) : MeshBuilder::Rock(seed, 1.1f);
    });
    Solid(map, tree ? "Tree" : "Rock", mesh, tree ? 0x3E9B4F : 0x9AA3B5, {item.at.x, 0, item.at.y}, true);
  }
}

// Stepping stones between the points of the path.
void BuildPath(Object& map, const std::vector<glm::vec2>& all) {
  auto stone = Shared("map stone", [] { return MeshBuilder::Cylinder(0.32f, 0.16f, 10); });
  for (size_t i = 0; i + 1 < all.size(); ++i)
    for (int k = 1; k < 4; ++k) {
      const glm::vec2 p = all[i] + (all[i + 1] - all[i]) * (k / 4.0f);
      Solid(map, "Stone", stone, 0xF7F4EC, {p.x, 0.02f, p.y});
    }
}

Object& BuildRig(Object& map, const EventMapContent& content, glm::vec2 start) {
  Object& rig = map.CreateChild("MapRig");
  rig.transform.localPosition = {0, 0, start.y};
  auto& drag = rig.Add<progression::maps::CameraDrag>();
  drag.inertial = true;
  drag.limitX = {content.origin.x - 12, content.origin.x + 12};  // world units
  auto& zoom = rig.Add<progression::maps::CameraZoom>();
  zoom.minDistance = content.camera.minDistance;
  zoom.maxDistance = content.camera.maxDistance;
  Object& eye = rig.CreateChild("MapCamera");
  eye.transform.localPosition = {0, content.camera.height, -content.camera.back};
  eye.transform.localRotation =
      glm::angleAxis(std::atan2(content.camera.height, content.camera.back), glm::vec3(1, 0, 0));
  auto& camera = eye.Add<engine::render::Camera>();
  camera.fieldOfView = 50;
  drag.camera = Ref<engine::render::Camera>(&camera);
  drag.floorY = map.transform.Position().y;
  eye.SetActive(false);
  return rig;
}

// Keeps each point's number over its disc while the map camera looks.
struct PointLabels : engine::scene::Comp<PointLabels> {
  Ref<progression::maps::MapManager> map;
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
      const bool seen = s.z > 0 && s.z < 1 && s.y > -50 && s.y < px.y + 50;
      label.SetActive(seen && ref->number > 0);
      if (auto* rect = label.Get<Rect>()) rect->position = glm::vec2(s) * (1080.0f / px.x);
    }
  }
};

}  // namespace

Object& BuildMapCursor(Object& parent) {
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
  Object& canvas = *ui.layers.win->parent();
  Object& layer = kit::Screen(canvas, "MapLayer");
  Object& labels = Place(layer, "PointNumbers", {0, 0}, {1080, 1920});
  labels.Get<Rect>()->pivot = {0, 0};
  map.mapTemplate = [content, l = Ref<Object>(&labels)](Object& parent) -> Object& {
    Object& container = parent.CreateChild("Map");
    BuildScenery(container, content);
    std::vector<glm::vec2> all;
    for (const auto& stretch : content.fragments) {
      Object& fragment = container.CreateChild("Fragment");
      fragment.Add<progression::maps::MapFragment>();
      for (glm::vec2 at : stretch) {
        BuildPoint(fragment, at, *l);
        all.push_back(at);
      }
    }
    BuildPath(container, all);
    BuildRig(container, content, all.empty() ? glm::vec2(0) : all.front());
    return container;
  };
  map.cursorTemplate = BuildMapCursor;
  map.giveParts = [&scene](const std::vector<std::string>& parts) {
    if (auto* inventory = scene.FindComponent<meta::inventory::InventoryManager>(true))
      inventory->AddRewards(parts, false);
  };
  if (auto* shop = meta::shop::ShopService::inst.Get()) shop->prizeHat = content.hatIndex;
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
  if (ui.layers.draw) {
    auto& button =
        kit::Button(SideSlot(*ui.layers.draw, "MapSlot", {140, 140}), "MapButton", "", kit::Style::go,
                    [s = Ref<progression::maps::MapShell>(&shell)] {
                      if (s) s->ShowMap();
                    },
                    {{140, 140}, 40, "icons/map.svg"});
    shell.mapButton = Ref<Object>(&button.object());
    button.object().SetActive(false);
  }
  layer.SetActive(false);
  ui.hideMap = [s = Ref<progression::maps::MapShell>(&shell)] { return s && s->HideForTab(); };
  shell.Connect(gc);
  gc.hooks.maps.Bind(shell);
}

}  // namespace scenes
