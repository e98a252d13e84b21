#include "scenes/BaseScreen.h"
#include "scenes/ScreenParts.h"
#include "scenes/SideColumn.h"

#include <string>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/ui/UIManager.h"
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
#include "meta/widgets/MenuWidgets.h"
#include "progression/base/BaseView.h"
#include "progression/base/TileManager.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/CameraOrbit.h"
#include "progression/maps/CameraZoom.h"

namespace scenes {

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::controller::GameController;
using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;
using progression::base::BaseGrid;
using progression::base::TileManager;
using Kind = progression::base::BaseGrid::Piece::Kind;

constexpr glm::vec3 kBaseOrigin{-2000, 0, 0};  // far from the arena and the maps

glm::vec4 Rgb(const std::string& hex) {
  const auto v = static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
  return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1};
}

Object& Solid(Object& parent, std::string name, engine::render::MeshPtr mesh, glm::vec4 color, glm::vec3 at) {
  Object& o = parent.CreateChild(std::move(name));
  o.transform.localPosition = at;
  o.Add<MeshRenderer>(std::move(mesh), Material{.color = color});
  return o;
}

engine::render::MeshPtr Shared(const char* key, Mesh (*make)()) { return Mesh::Shared(key, make); }

Object& Deck(Object& parent, const progression::base::BuildingsDatabase::Look& look) {
  Object& o = parent.CreateChild("Deck");
  Solid(o, "Planks",
        Shared("base deck",
               [] {
                 return MeshBuilder::RoundedBox({1.94f, 0.4f, 1.94f}, 0.08f);
               }),
        Rgb(look.color), {0, 0, 0});
  for (float x : {-0.5f, 0.0f, 0.5f})
    Solid(o, "Seam",
          Shared("base seam",
                 [] {
                   return MeshBuilder::Box({0.05f, 0.42f, 1.9f});
                 }),
          Rgb(look.accent), {x, 0.01f, 0});
  auto& tile = o.Add<progression::base::BaseTile>();
  Object& marker =
      Solid(o, "RoomMarker", Shared("base marker", [] { return MeshBuilder::Cylinder(0.6f, 0.08f, 20); }),
            {0.3f, 0.9f, 0.35f, 0.8f}, {0, 0.28f, 0});
  marker.SetActive(false);
  tile.slot = Ref<Object>(&marker);
  return o;
}

Object& Room(Object& parent, int building, const progression::base::BuildingsDatabase::Look& look) {
  Object& o = parent.CreateChild("Room");
  const glm::vec4 body = Rgb(look.color), top = Rgb(look.accent);
  switch (building) {
    case 1:
      Solid(o, "Walls",
            Shared("base cabin",
                   [] {
                     return MeshBuilder::RoundedBox({1.4f, 1.0f, 1.3f}, 0.06f);
                   }),
            body, {0, 0.7f, 0});
      Solid(o, "Roof", Shared("base roof", [] { return MeshBuilder::Cone(1.1f, 0.8f, 4); }), top,
            {0, 1.6f, 0});
      break;
    case 2:
      Solid(o, "Hall",
            Shared("base hall",
                   [] {
                     return MeshBuilder::RoundedBox({1.6f, 0.9f, 1.4f}, 0.06f);
                   }),
            body, {0, 0.65f, 0});
      Solid(o, "Chimney", Shared("base chimney", [] { return MeshBuilder::Cylinder(0.2f, 0.9f, 12); }), top,
            {0.45f, 1.4f, 0.3f});
      break;
    default:
      Solid(o, "Tower", Shared("base tower", [] { return MeshBuilder::Cylinder(0.5f, 2.2f, 16); }), body,
            {0, 1.3f, 0});
      Solid(o, "Lamp", Shared("base lamp", [] { return MeshBuilder::Sphere(0.4f, 14, 8); }),
            {1, 0.89f, 0.48f, 1}, {0, 2.5f, 0});
      Solid(o, "Cap", Shared("base cap", [] { return MeshBuilder::Cone(0.6f, 0.5f, 16); }), top,
            {0, 2.95f, 0});
      break;
  }
  return o;
}

// Border pieces: a rail along an edge, a post at an outer corner, a small post at an inner one, and a pale
// square where a deck may go.
Object& Piece(Object& parent, Kind kind) {
  Object& o = parent.CreateChild("TileDecale");
  const glm::vec4 wood = Rgb("#8A5A2B");
  switch (kind) {
    case Kind::side:
      Solid(o, "Rail",
            Shared("base rail",
                   [] {
                     return MeshBuilder::Box({1.9f, 0.25f, 0.14f});
                   }),
            wood, {0, 0.35f, 0.95f});
      break;
    case Kind::corner:
      Solid(o, "Post", Shared("base post", [] { return MeshBuilder::Cylinder(0.14f, 0.8f, 10); }), wood,
            {-0.95f, 0.3f, 0.95f});
      break;
    case Kind::innerCorner:
      Solid(o, "Post", Shared("base post small", [] { return MeshBuilder::Cylinder(0.1f, 0.5f, 10); }), wood,
            {-0.95f, 0.2f, 0.95f});
      break;
    case Kind::slot:
      Solid(o, "Slot",
            Shared("base slot",
                   [] {
                     return MeshBuilder::Box({1.8f, 0.06f, 1.8f});
                   }),
            {1, 1, 1, 0.55f}, {0, 0.05f, 0});
      break;
  }
  return o;
}

Object& BuildRig(Object& base) {
  Object& rig = base.CreateChild("BaseRig");
  rig.transform.localPosition = {0, 0, 0};
  auto& drag = rig.Add<progression::maps::CameraDrag>();
  drag.limitX = {kBaseOrigin.x - 30, kBaseOrigin.x + 30};
  drag.limitZ = {kBaseOrigin.z - 30, kBaseOrigin.z + 30};
  auto& zoom = rig.Add<progression::maps::Zoomable>();
  zoom.minDistance = 10;
  zoom.maxDistance = 60;
  Object& eye = rig.CreateChild("BaseCamera");
  eye.transform.localPosition = {0, 24, -18};
  eye.transform.localRotation = glm::angleAxis(std::atan2(24.0f, 18.0f), glm::vec3(1, 0, 0));
  auto& camera = eye.Add<engine::render::Camera>();
  camera.fieldOfView = 50;
  drag.camera = Ref<engine::render::Camera>(&camera);
  zoom.targetCamera = drag.camera;  // the eye is inactive until the base shows
  // Sideways drags on the turn pad swing the camera round the rig.
  auto& orbit = rig.Add<progression::maps::CameraOrbit>();
  orbit.objectA = Ref<Object>(&eye);
  orbit.objectB = Ref<Object>(&rig);
  orbit.rotationSpeed = 3;  // degrees a second per pixel of one drag event
  eye.SetActive(false);
  return eye;
}

void BuildInventory(Object& layer, TileManager& tiles) {
  Object& inv = Place(layer, "BaseInventory", {0.5f, 1}, {1040, 680}, {0, -20});
  auto& bg = inv.Add<engine::ui::Image>();
  bg.color = pal::paper;
  bg.cornerRadius = 50;
  bg.outlineWidth = 8;
  bg.outlineColor = pal::outline;
  auto& caption = Place(inv, "Caption", {0.5f, 0}, {700, 110}, {0, 30}).Add<Label>("", 72);
  caption.color = pal::night;
  caption.shrinkToFit = true;
  tiles.invCaption = Ref<Label>(&caption);
  for (int i = 0; i < 3; ++i) {
    auto& b = kit::Button(inv, "BaseBuildItem" + std::to_string(i), "", kit::Style::paper,
                          [t = Ref<TileManager>(&tiles), i] {
                            if (!t) return;
                            t->SetTileToBuild(4 + i);
                            t->ToggleBuildMode(true);
                          },
                          {{290, 300}, 40, {}});
    b.object().Get<Rect>()->At({0.5f, 0}, {290, 300}, {(i - 1) * 320.0f, 160});
    Object& icon = Place(b.object(), "Icon", {0.5f, 0}, {180, 180}, {0, 16});
    auto& image = Picture(icon, "");
    Object& cost = Place(b.object(), "Price", {0.5f, 1}, {250, 80}, {0, -16});
    Picture(Place(cost, "Coin", {0, 0.5f}, {64, 64}), "icons/coin.svg");
    auto& price = Place(cost, "Value", {1, 0.5f}, {170, 70}).Add<Label>("0", 56);
    price.color = pal::night;
    tiles.invButtons.push_back(
        {Ref<Object>(&b.object()), Ref<engine::ui::Image>(&image), Ref<Label>(&price)});
  }
  // The three deck looks, each on the cell slots beside the base.
  for (int i = 0; i < 3; ++i) {
    auto& deck = kit::Button(inv, "BaseDeck" + std::to_string(i), "", kit::Style::ink,
                             [t = Ref<TileManager>(&tiles), i] {
                               if (!t) return;
                               t->SetTileToBuild(1 + i);
                               t->ToggleBuildMode(true);
                             },
                             {{290, 150}, 40, {}});
    deck.object().Get<Rect>()->At({0.5f, 0}, {290, 150}, {(i - 1) * 320.0f, 490});
    Picture(Place(deck.object(), "Icon", {0.5f, 0.5f}, {130, 130}),
            tiles.db.buildings[0].looks[static_cast<size_t>(i)].icon);
  }
  auto& close = kit::Button(inv, "BaseInventoryCloseButton", "", kit::Style::enemy,
                            [t = Ref<TileManager>(&tiles)] {
                              if (!t) return;
                              t->ToggleInventory(false);
                              t->ToggleBuildMode(false);
                            },
                            {{110, 110}, 40, "icons/check.svg"});
  close.object().Get<Rect>()->At({1, 0}, {110, 110}, {-30, 30});
  tiles.inv = Ref<Object>(&inv);
}

// The tab bar stays up over the base (its home tab leads back): bottom buttons stand clear of it.
constexpr float kAboveTabBar = 250;  // design units from the bottom edge

// A pill with two arrows: dragging along it turns the camera round the base.
void BuildTurnPad(Object& layer, progression::maps::CameraOrbit& orbit) {
  Object& pad = Place(layer, "BaseTurnPad", {0, 1}, {300, 130}, {30, -kAboveTabBar - 200});
  auto& face = Backing(pad, engine::ui::Darker(pal::night, -0.2f), 65, 6);
  face.raycastTarget = true;
  for (float side : {-1.0f, 1.0f}) {
    auto& arrow = Picture(Place(pad, side < 0 ? "Left" : "Right", {0.5f, 0.5f}, {90, 90}, {side * 80, 0}),
                          "icons/arrow-up.svg");
    arrow.rotation = side * 90;
    arrow.raycastTarget = false;
  }
  pad.Add<progression::maps::OrbitDragArea>().orbit = Ref<progression::maps::CameraOrbit>(&orbit);
}

void BuildLayer(Object& layer, TileManager& tiles, GameController& gc) {
  auto& build = Keyed(kit::Button(layer, "BaseBuildButton", "", kit::Style::go,
                                  [t = Ref<TileManager>(&tiles)] {
                                    if (t) t->ToggleInventory(true);
                                  },
                                  {{520, 170}, 76, "icons/upgrade.svg"}),
                      "base.build");
  build.object().Get<Rect>()->At({0.5f, 1}, {520, 170}, {0, -kAboveTabBar});
  tiles.buildButton = Ref<Object>(&build.object());
  auto& cancel = Keyed(kit::Button(layer, "BaseCancelButton", "", kit::Style::enemy,
                                   [t = Ref<TileManager>(&tiles)] {
                                     if (t) t->ToggleBuildMode(false);
                                   },
                                   {{440, 150}, 64, {}}),
                       "base.cancel");
  cancel.object().Get<Rect>()->At({0.5f, 1}, {440, 150}, {0, -kAboveTabBar});
  tiles.cancelButton = Ref<Object>(&cancel.object());
  auto& back = kit::Button(layer, "BaseBackButton", "", kit::Style::night,
                           [g = Ref<GameController>(&gc)] {
                             if (g) g->SwitchBase(false);
                           },
                           {{140, 140}, 40, "icons/home.svg"});
  back.object().Get<Rect>()->At({1, 0}, {140, 140}, {-30, 150});
  auto& title = Place(layer, "Title", {0.5f, 0}, {700, 140}, {0, 150}).Add<Label>("MY BASE", 100);
  Keyed(title, "base.title");
  title.outlineWidth = 8;
  title.outlineColor = pal::outline;
  BuildInventory(layer, tiles);
}

}  // namespace

void BuildBase(engine::scene::Scene& scene, GameController& gc, core::ui::UIManager& ui) {
  if (!core::controller::Flags().baseEnabled) return;
  Object& base = scene.Create("Base");
  base.transform.localPosition = kBaseOrigin;
  Solid(base, "Sea",
        Shared("base sea",
               [] {
                 return MeshBuilder::Box({400, 0.5f, 400});
               }),
        Rgb("#3FA7E8"), {0, -0.6f, 0});
  auto& tiles = base.Add<TileManager>();
  tiles.db = progression::base::BuildingsDatabase::Load();
  tiles.makeBuilding = [db = &tiles.db](Object& parent, int building, int look) -> Object& {
    const auto& l = db->buildings[static_cast<size_t>(building)].looks[static_cast<size_t>(look)];
    return building == 0 ? Deck(parent, l) : Room(parent, building, l);
  };
  tiles.makePiece = Piece;
  tiles.floorLevel = 0.2f;
  tiles.save = [g = Ref<GameController>(&gc)] {
    if (g) g->Save();
  };
  // The grid lives in the record; the controller has loaded it before the base starts.
  tiles.Listen(gc.OnDataLoaded, [g = Ref<GameController>(&gc), t = Ref<TileManager>(&tiles)] {
    if (!g || !t) return;
    auto& record = g->data();
    if (!record.buildMatrix) record.buildMatrix = BaseGrid::Initial();
    t->Bind(*record.buildMatrix, record.currBuildingIndex);
  });
  Object& effect =
      Solid(base, "BuildEffect", Shared("base puff", [] { return MeshBuilder::Sphere(1.2f, 16, 10); }),
            {1, 1, 1, 0.6f}, {0, 0, 0});
  effect.SetActive(false);
  tiles.buildEffect = Ref<Object>(&effect);
  Object& eye = BuildRig(base);
  tiles.camera = Ref<engine::render::Camera>(eye.Get<engine::render::Camera>());

  Object& canvas = *ui.layers.win->parent();
  Object& layer = kit::Screen(canvas, "BaseLayer");
  BuildLayer(layer, tiles, gc);
  BuildTurnPad(layer, *eye.parent()->Get<progression::maps::CameraOrbit>());
  layer.SetActive(false);
  auto& view = base.Add<progression::base::BaseView>();
  view.baseCamera = tiles.camera;
  view.baseLayer = Ref<Object>(&layer);
  view.drawLayer = ui.layers.draw;
  view.tiles = Ref<TileManager>(&tiles);
  gc.hooks.base.Bind(view);
  if (ui.layers.draw) {
    auto& button =
        kit::Button(SideSlot(*ui.layers.draw, "BaseSlot", {140, 140}), "BaseButton", "", kit::Style::ink,
                    [g = Ref<GameController>(&gc)] {
                      if (g) g->SwitchBase(true);
                    },
                    {{140, 140}, 40, "icons/home.svg"});
    (void)button;
  }
  // Home tapped on the home screen goes to the base, and from the base back to the drawing.
  if (auto* home = ui.startTab.Get()) {
    auto& toggle = home->object().Add<meta::widgets::MultiTabButton>();
    toggle.actions = {[g = Ref<GameController>(&gc)] {
                        if (g) g->SwitchBase(true);
                      },
                      [g = Ref<GameController>(&gc)] {
                        if (g) g->SwitchBase(false);
                      }};
    toggle.Clamp();
    ui.onHomeAgain = [t = Ref<meta::widgets::MultiTabButton>(&toggle), g = Ref<GameController>(&gc)] {
      if (!t || !g) return;
      t->currState =
          g->State() == core::controller::States::basebuild ? 1 : 0;  // the base may close by itself
      t->Activate();
    };
  }
}

}  // namespace scenes
