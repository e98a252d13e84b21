/*
 * Builds the base-building mode: a small 3D world with its camera rig, a screen of buttons over
 * it, and the ties to the game controller. BuildBase is the way in and the rest are its helpers.
 * It loads the buildings database and gives TileManager the functions that make decks, rooms and
 * border pieces, then builds the rig, the layer and the view in that order, as each step uses what
 * came before. The buttons act through TileManager for building and through GameController for
 * entering and leaving. The grid comes out of the controller's record once the data is loaded, and
 * changes go back through the save callback.
 */
#include "scenes/BaseScreen.h"
#include "core/ui/ScreenParts.h"
#include "scenes/MapSolids.h"
#include "scenes/SideColumn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/controller/Flags.h"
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
#include "engine/ui/kit/Kit.h"
#include "meta/widgets/MenuWidgets.h"
#include "progression/base/BaseFraming.h"
#include "progression/base/BaseView.h"
#include "progression/base/TileManager.h"
#include "progression/maps/CameraDrag.h"
#include "progression/maps/CameraOrbit.h"
#include "progression/maps/CameraZoom.h"

namespace scenes {

using namespace core::ui::parts;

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
using progression::base::BaseFraming;
using progression::base::BaseGrid;
using progression::base::TileManager;
using Kind = progression::base::BaseGrid::Piece::Kind;

constexpr glm::vec3 kBaseOrigin{-2000, 0, 0};  // far from the arena and the maps

// Takes "#RRGGBB": the first character is skipped and the rest is read as one hex number, so
// "#8A5A2B" gives 138, 90 and 43 out of 255, with alpha 1. Text that isn't hex makes std::stoul
// throw. The colours below that are constants run through here at program start, before any scene
// exists.
glm::vec4 Rgb(const std::string& hex) {
  const auto v = static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
  return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1};
}

// One coloured mesh on a child of its own. The position is local to the parent, so whole
// assemblies move with their root.
Object& Solid(Object& parent, std::string name, engine::render::MeshPtr mesh, glm::vec4 color, glm::vec3 at) {
  Object& o = parent.CreateChild(std::move(name));
  o.transform.localPosition = at;
  o.Add<MeshRenderer>(std::move(mesh), Material{.color = color});
  return o;
}

// Takes a plain function pointer, so only lambdas without captures fit. A mesh that depends on a
// size or colour chosen at run time can't go through here; Room calls Mesh::Shared itself for that
// reason. Each shape needs its own key.
engine::render::MeshPtr Shared(const char* key, Mesh (*make)()) { return Mesh::Shared(key, make); }

// A deck tile centred on its origin. The planks are 0.4 high, so their top lies at 0.2, the height
// that kDeckTop and the manager's floorLevel also hold; change all three together. The colours sit
// in the materials, not in the meshes, so every look can use the same two shapes.
Object& Deck(Object& parent, const progression::base::BuildingsDatabase::Look& look) {
  Object& o = parent.CreateChild("Deck");
  Solid(o, "Planks",
        Shared("base deck",
               [] {
                 return MeshBuilder::RoundedBox({1.94f, 0.4f, 1.94f}, 0.08f);
               }),
        Rgb(look.color), {0, 0, 0});
  // Three grooves in the accent colour. Each is 0.42 high and centred at 0.01, so it ends 0.02
  // above the planks while its underside stays level with theirs; at equal height the two tops
  // would flicker.
  for (float x : {-0.5f, 0.0f, 0.5f})
    Solid(o, "Seam",
          Shared("base seam",
                 [] {
                   return MeshBuilder::Box({0.05f, 0.42f, 1.9f});
                 }),
          Rgb(look.accent), {x, 0.01f, 0});
  // The component carries a reference to the marker, which starts hidden. The marker spans 0.24 to
  // 0.32 in height, clear of the seams' top at 0.22.
  auto& tile = o.Add<progression::base::BaseTile>();
  Object& marker =
      Solid(o, "RoomMarker", Shared("base marker", [] { return MeshBuilder::Cylinder(0.6f, 0.08f, 20); }),
            {0.3f, 0.9f, 0.35f, 0.8f}, {0, 0.28f, 0});
  marker.SetActive(false);
  tile.slot = Ref<Object>(&marker);
  return o;
}

// Building parts, appended into one mesh per building and look (vertex colours, a white material).
void Add(Mesh& m, Mesh part, glm::vec4 color, glm::vec3 at, float turnY = 0) {
  // The part is taken by value, so colouring it leaves the caller's mesh alone. The matrix moves
  // after it turns: a part spins about its own axis and is then put in place.
  part.SetColor(color);
  glm::mat4 t = glm::translate(glm::mat4(1), at);
  if (turnY != 0) t = glm::rotate(t, turnY, glm::vec3(0, 1, 0));
  m.Append(part, t);
}

// A gable: the triangle across x, run along z. Base at y = 0.
Mesh Gable(float width, float height, float depth) {
  return MeshBuilder::Extrude({{-width / 2, 0}, {width / 2, 0}, {0, height}}, depth);
}

// Buildings use this as their ground line: heights in the functions below are written as y plus
// the height above the planks.
constexpr float kDeckTop = 0.2f;  // the deck's planks, from the tile's centre
const glm::vec4 kDoor = Rgb("#6B4226"), kGlass = Rgb("#BFE6FF"), kFrame = Rgb("#F7F4EC"),
                kStone = Rgb("#8E8E9A"), kDark = Rgb("#3A4256");

// The front faces the camera (-z).
void Windows(Mesh& m, glm::vec3 at, glm::vec2 size) {
  // Frame, glass and middle bar overlap in depth, each with its front a little nearer the camera:
  // 0.015, 0.035 and 0.05 before the given point. Without these steps the faces would share a
  // plane and flicker. The frame shows 0.04 round the glass on each side.
  Add(m, MeshBuilder::Box({size.x + 0.08f, size.y + 0.08f, 0.03f}), kFrame, at);
  Add(m, MeshBuilder::Box({size.x, size.y, 0.05f}), kGlass, at + glm::vec3(0, 0, -0.01f));
  Add(m, MeshBuilder::Box({0.03f, size.y, 0.06f}), kFrame, at + glm::vec3(0, 0, -0.02f));
}

// The walls reach 0.85 above the deck and the gable adds 0.5, so the ridge is at 1.35. The front
// wall is at z = -0.55; door and window are centred at -0.56 so that they stand just proud of it.
// Changing the walls' size means moving the gable, roof and front parts too.
Mesh Cabin(glm::vec4 wall, glm::vec4 roof) {
  Mesh m;
  const float y = kDeckTop;
  Add(m, MeshBuilder::Box({1.3f, 0.85f, 1.1f}), wall, {0, y + 0.425f, 0});
  Add(m, Gable(1.3f, 0.5f, 1.1f), wall, {0, y + 0.85f, 0});
  // The roof: two slabs meeting over the ridge, overhanging the walls.
  for (float side : {-1.0f, 1.0f}) {
    Mesh slab = MeshBuilder::Box({0.86f, 0.08f, 1.3f});
    // The same slope as the gable: 0.5 up over half the width, 0.65, about 37.6 degrees. The right
    // slab turns by minus the tilt and the left by plus, so both fall away from the ridge. A slab
    // 0.86 long then covers x from about 0.02 to 0.70, past the wall at 0.65.
    const float tilt = std::atan2(0.5f, 0.65f);
    glm::mat4 t = glm::translate(glm::mat4(1), {side * 0.36f, y + 1.12f, 0});
    t = glm::rotate(t, side * -tilt, glm::vec3(0, 0, 1));
    slab.SetColor(roof);
    m.Append(slab, t);
  }
  Add(m, MeshBuilder::Box({0.2f, 0.55f, 0.2f}), kStone, {0.35f, y + 1.3f, 0.2f});
  Add(m, MeshBuilder::Box({0.26f, 0.06f, 0.26f}), kDark, {0.35f, y + 1.6f, 0.2f});
  Add(m, MeshBuilder::Box({0.32f, 0.55f, 0.04f}), kDoor, {-0.3f, y + 0.275f, -0.56f});
  Add(m, MeshBuilder::Sphere(0.03f, 6, 4), kFrame, {-0.2f, y + 0.28f, -0.59f});
  Windows(m, {0.28f, y + 0.5f, -0.56f}, {0.34f, 0.28f});
  Add(m, MeshBuilder::Box({0.5f, 0.05f, 0.25f}), kStone, {-0.3f, y + 0.02f, -0.7f});
  // Facet works on the whole mesh, so it comes after the last part is appended.
  m.Facet();
  return m;
}

// Walls 0.8 high carry a roof slab from 0.80 to 0.88, and the sawtooth stands on top of that. The
// front wall is at z = -0.65, which is why the door and window sit at about -0.66.
Mesh Workshop(glm::vec4 wall, glm::vec4 trim) {
  Mesh m;
  const float y = kDeckTop;
  Add(m, MeshBuilder::Box({1.6f, 0.8f, 1.3f}), wall, {0, y + 0.4f, 0});
  // A flat slate roof with two sawtooth ridges, their skylights facing front.
  const glm::vec4 slate = Rgb("#667085");
  Add(m, MeshBuilder::Box({1.75f, 0.08f, 1.45f}), slate, {0, y + 0.84f, 0});
  for (float front : {-0.65f, 0.0f}) {
    // The profile is drawn in x and y with its upright side at "front", then turned by -90 degrees
    // about y, which takes x to z. The first tooth so runs from z = -0.65 to 0 and the second from
    // 0 to 0.65, both with the upright side towards the camera. The skylight is centred 0.01
    // before that side to stay visible.
    Mesh tooth = MeshBuilder::Extrude({{front, 0}, {front + 0.65f, 0}, {front, 0.4f}}, 1.5f);
    // Only the colour is darkened; the alpha is put back to 1 so the tooth stays opaque.
    tooth.SetColor(glm::vec4(glm::vec3(wall) * 0.8f, 1));
    m.Append(tooth, glm::rotate(glm::translate(glm::mat4(1), {0, y + 0.88f, 0}), glm::radians(-90.0f),
                                glm::vec3(0, 1, 0)));
    Add(m, MeshBuilder::Box({1.3f, 0.26f, 0.03f}), kGlass, {0, y + 1.06f, front - 0.01f});
  }
  Add(m, MeshBuilder::Box({0.8f, 0.6f, 0.04f}), trim, {-0.25f, y + 0.3f, -0.66f});
  // Slats at 0.15, 0.30 and 0.45 split the 0.6 high door into four equal panels.
  for (int i = 1; i < 4; ++i)
    Add(m, MeshBuilder::Box({0.8f, 0.025f, 0.05f}), kStone, {-0.25f, y + 0.15f * i, -0.68f});
  Windows(m, {0.5f, y + 0.5f, -0.66f}, {0.3f, 0.26f});
  Add(m, MeshBuilder::Cylinder(0.09f, 0.8f, 8), kStone, {0.55f, y + 1.35f, 0.35f});
  Add(m, MeshBuilder::Cylinder(0.14f, 0.08f, 8), kDark, {0.55f, y + 1.77f, 0.35f});
  // A cog over the door.
  Add(m, MeshBuilder::Cylinder(0.16f, 0.05f, 8), Rgb("#FFC425"), {-0.25f, y + 0.7f, -0.67f});
  m.Facet();
  return m;
}

// Heights stack up from the deck: a 0.2 plinth, four bands of 0.45, then the gallery, lamp and
// roof measured from "top". Changing the number or height of the bands means changing the 1.8 in
// "top" as well.
Mesh Lighthouse(glm::vec4 wall, glm::vec4 band) {
  Mesh m;
  const float y = kDeckTop;
  Add(m, MeshBuilder::Cylinder(0.62f, 0.2f, 12), kStone, {0, y + 0.1f, 0});
  // The tower in bands, narrowing as it rises.
  for (int i = 0; i < 4; ++i) {
    // The radii go 0.50, 0.45, 0.40, 0.35 and the colours alternate from the wall colour. The door
    // is placed against the first band and the window against the third, whose radius is 0.40,
    // hence its z of -0.4.
    const float r = 0.5f - 0.05f * i;
    Add(m, MeshBuilder::Cylinder(r, 0.45f, 12), i % 2 ? band : wall, {0, y + 0.2f + 0.225f + 0.45f * i, 0});
  }
  const float top = y + 0.2f + 1.8f;
  Add(m, MeshBuilder::Cylinder(0.5f, 0.08f, 12), kDark, {0, top + 0.04f, 0});
  Add(m, MeshBuilder::Cylinder(0.26f, 0.4f, 10), Rgb("#FFE27A"), {0, top + 0.28f, 0});
  for (int i = 0; i < 4; ++i) {
    // Four posts on the diagonals at 45, 135, 225 and 315 degrees. They stand at 0.27 from the
    // axis, just outside the lamp's radius of 0.26.
    const float a = glm::radians(45.0f + 90.0f * i);
    Add(m, MeshBuilder::Box({0.04f, 0.4f, 0.04f}), kDark,
        {std::cos(a) * 0.27f, top + 0.28f, std::sin(a) * 0.27f});
  }
  Add(m, MeshBuilder::Cone(0.34f, 0.35f, 10), band, {0, top + 0.65f, 0});
  Add(m, MeshBuilder::Sphere(0.05f, 6, 4), kDark, {0, top + 0.85f, 0});
  Add(m, MeshBuilder::Box({0.28f, 0.45f, 0.1f}), kDoor, {0, y + 0.42f, -0.47f});
  Windows(m, {0, y + 1.35f, -0.4f}, {0.16f, 0.2f});
  m.Facet();
  return m;
}

// A building on a deck, one mesh for each building and look: walls, roof, door, windows and chimney.
Object& Room(Object& parent, int building, int look,
             const progression::base::BuildingsDatabase::Look& colours) {
  Object& o = parent.CreateChild("Room");
  const glm::vec4 body = Rgb(colours.color), top = Rgb(colours.accent);
  // The colours are baked into the vertices, so the key has to name the look as well as the
  // building. With the building alone, two looks would ask for the same mesh.
  const std::string key = "base building " + std::to_string(building) + " " + std::to_string(look);
  auto mesh = Mesh::Shared(key, [building, body, top] {
    // Building 0 is a deck and is sent elsewhere by makeBuilding; any number other than 1 or 2
    // becomes the lighthouse. A fourth kind of building needs a case here and in the object's name
    // below.
    return building == 1 ? Cabin(body, top) : building == 2 ? Workshop(body, top) : Lighthouse(body, top);
  });
  Object& shape = Solid(o,
                        building == 1   ? "Cabin"
                        : building == 2 ? "Workshop"
                                        : "Lighthouse",
                        std::move(mesh), glm::vec4(1), {0, 0, 0});
  shape.Get<MeshRenderer>()->blobShadow = true;
  return o;
}

// Border pieces: a rail along an edge, a post at an outer corner, a small post at an inner one, and a pale
// square where a deck may go.
Object& Piece(Object& parent, Kind kind) {
  // Takes no direction: rails are made for the +z edge and posts for the corner at -x, +z. For
  // another side the returned object has to be turned, which works because its origin is the
  // tile's centre.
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

// Dragging and zooming belong to the rig, while the camera is a child set back from it. Returns
// the camera's object; the caller reaches the rig as its parent, so that link must stay.
Object& BuildRig(Object& base, TileManager& tiles) {
  Object& rig = base.CreateChild("BaseRig");
  rig.transform.localPosition = {0, 0, 0};
  auto& drag = rig.Add<progression::maps::CameraDrag>();
  // These limits are in world coordinates, unlike the rig's local position, so the origin is
  // added: x may run from -2030 to -1970.
  drag.limitX = {kBaseOrigin.x - 30, kBaseOrigin.x + 30};
  drag.limitZ = {kBaseOrigin.z - 30, kBaseOrigin.z + 30};
  auto& zoom = rig.Add<progression::maps::Zoomable>();
  zoom.minDistance = 10;
  zoom.maxDistance = 70;
  Object& eye = rig.CreateChild("BaseCamera");
  // The eye starts 30 units from the rig, as 24 and 18 are the sides of a 30 triangle, well inside
  // the zoom range of 10 to 70. The pitch of about 53 degrees comes from the same two numbers and
  // aims it at the rig's centre, so change both lines together.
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
  auto& framing = eye.Add<BaseFraming>();
  framing.tiles = Ref<TileManager>(&tiles);
  framing.zoom = Ref<progression::maps::CameraZoom>(&zoom);
  auto& look = eye.Add<FixedLook>().look;
  // Fog begins at the farthest zoom distance, 70, so the spot looked at stays clear even when
  // zoomed right out.
  look.fogStart = 70;
  look.fogEnd = 160;
  // Switched off last, once every component is in place, so that the base's camera doesn't compete
  // with the game's own until the base is shown.
  eye.SetActive(false);
  return eye;
}

// The tab bar stays up over the base (its home tab leads back): bottom buttons stand clear of it.
constexpr float kAboveTabBar = 250;  // design units from the bottom edge

// Lays out two rows of three, 320 apart with buttons 290 wide. The upper row ends at 460 and the
// decks begin at 490, so taller items would run into them. Needs the database in place already,
// with at least three looks for building 0.
void BuildInventory(Object& layer, TileManager& tiles) {
  Object& inv = Place(layer, "BaseInventory", {0.5f, 1}, {1040, 680}, {0, -kAboveTabBar + 10});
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
                            // Tile numbers here are shared with the manager: 1 to 3 are the deck
                            // looks and 4 to 6 the three buildings. The tile is chosen before
                            // build mode goes on. The reference is tested at each tap, so an empty
                            // one does nothing.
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
    // Icon and price are blank until something fills them through these references. The order of
    // the list is the order of the buttons, so entry i belongs to tile 4 + i.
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
  auto& close = kit::Button(inv, "BaseInventoryCloseButton", "", kit::Style::night,
                            [t = Ref<TileManager>(&tiles)] {
                              if (!t) return;
                              // Closing drops build mode too, not just the panel.
                              t->ToggleInventory(false);
                              t->ToggleBuildMode(false);
                            },
                            {{120, 120}, 40, "icons/close.svg"});
  close.object().Get<Rect>()->At({1, 0}, {120, 120}, {-24, 24});
  tiles.inv = Ref<Object>(&inv);
}

// A pill with two arrows: dragging along it turns the camera round the base.
void BuildTurnPad(Object& layer, progression::maps::CameraOrbit& orbit) {
  Object& pad = Place(layer, "BaseTurnPad", {0, 0}, {280, 120}, {30, 220});  // clear of the build panel
  auto& face = Backing(pad, engine::ui::Darker(pal::night, -0.2f), 65, 6);
  // The pad itself must catch the touch, and the arrows must not, or a drag begun on an arrow
  // would miss the drag area on the pad.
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
  // Cancel takes the same place as the build button, so the two would overlap if shown together.
  // The manager gets a reference to each.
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

// With the base turned off by its flag this leaves at once: no world, no buttons, no hook and no
// second action on the home tab. Otherwise ui.layers.win must exist and have a parent, as it is
// used without a test, while the drawing layer and the start tab may be missing.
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
  // Loaded before the layer is built, since the inventory reads its deck icons from here.
  tiles.db = progression::base::BuildingsDatabase::Load();
  // Holds a pointer to the database inside the very component that stores this function, so the
  // two live and die together. Both indices are used unchecked and must be in the tables' range.
  tiles.makeBuilding = [db = &tiles.db](Object& parent, int building, int look) -> Object& {
    const auto& l = db->buildings[static_cast<size_t>(building)].looks[static_cast<size_t>(look)];
    return building == 0 ? Deck(parent, l) : Room(parent, building, look, l);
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
    // A record with no grid yet gets the starting one first, so the dereference on the next line
    // has something to point at, and the new grid is part of the record from then on.
    if (!record.buildMatrix) record.buildMatrix = BaseGrid::Initial();
    t->Bind(*record.buildMatrix, record.currBuildingIndex);
  });
  Object& effect =
      Solid(base, "BuildEffect", Shared("base puff", [] { return MeshBuilder::Sphere(1.2f, 16, 10); }),
            {1, 1, 1, 0.6f}, {0, 0, 0});
  effect.SetActive(false);
  tiles.buildEffect = Ref<Object>(&effect);
  Object& eye = BuildRig(base, tiles);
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
  // The controller reaches the view through this hook, so it is bound after the view's fields are
  // filled.
  gc.hooks.base.Bind(view);
  if (ui.layers.draw) {
    auto& button =
        kit::Button(LeftSlot(*ui.layers.draw, "BaseSlot", {140, 140}), "BaseButton", "", kit::Style::ink,
                    [g = Ref<GameController>(&gc)] {
                      if (g) g->SwitchBase(true);
                    },
                    {{140, 140}, 40, "icons/home.svg"});
    (void)button;
  }
  // Home tapped on the home screen goes to the base, and from the base back to the drawing.
  if (auto* home = ui.startTab.Get()) {
    auto& toggle = home->object().Add<meta::widgets::MultiTabButton>();
    // The order matters: action 0 enters the base and action 1 leaves it, matching the state
    // numbers set in the handler below.
    toggle.actions = {[g = Ref<GameController>(&gc)] {
                        if (g) g->SwitchBase(true);
                      },
                      [g = Ref<GameController>(&gc)] {
                        if (g) g->SwitchBase(false);
                      }};
    toggle.Clamp();
    ui.onHomeAgain = [t = Ref<meta::widgets::MultiTabButton>(&toggle), g = Ref<GameController>(&gc)] {
      if (!t || !g) return;
      // The state is worked out afresh from the controller on each tap rather than left to the
      // button's own count. Tapped in the base it is 1 and leads back; in any other state it is 0
      // and opens the base.
      t->currState =
          g->State() == core::controller::States::basebuild ? 1 : 0;  // the base may close by itself
      t->Activate();
    };
  }
}

}  // namespace scenes
