/*
 * Builds the chest room, the small keys panel shown over the fight and the key that lies in the
 * arena, and ties the three to one ChestroomController. BindChestroom creates the controller
 * first, because the room's panel binds to it, and the builders fill their panels with refs to
 * objects that mostly start hidden. A tap on a chest goes to the panel with the chest's index,
 * while the video and back buttons reach the controller through its static instance. The
 * controller's events place the arena key, add a picked key to the keys panel with its flight, and
 * hide that panel.
 */
#include "scenes/ChestroomScreen.h"
#include "core/ui/ScreenParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "battle/carts/Cart.h"
#include "battle/carts/LookFace.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/effects/FightEffects.h"
#include "battle/effects/Props.h"
#include "battle/match/LevelManager.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/Confetti.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/kit/Kit.h"
#include "meta/chestroom/ArenaKey.h"
#include "meta/chestroom/ChestroomController.h"
#include "meta/chestroom/ChestroomPanel.h"
#include "meta/chestroom/KeysPanel.h"
#include "meta/chestroom/TallRoom.h"
#include "meta/liveops/UICollectableController.h"
#include "meta/widgets/Effects.h"
#include "meta/widgets/MenuWidgets.h"
#include "meta/widgets/RewardFlights.h"

namespace scenes {

using core::ui::Confetti;

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using battle::carts::SkinType;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using engine::tween::Ease;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using meta::chestroom::ArenaKey;
using meta::chestroom::ChestroomController;
using meta::chestroom::ChestroomPanel;
using meta::chestroom::ChestroomPrize;
using meta::chestroom::ChestSlot;
using meta::chestroom::KeysPanel;
using meta::chestroom::kPrizeKinds;
using meta::chestroom::TallRoom;

// The grid's size, its cells, the prize area and the glow behind a chest are derived from this.
// The chest picture, face and amount have sizes of their own and must still fit inside after a
// change.
constexpr glm::vec2 kChestCell{290, 230};
constexpr const char* kVideoPlacement = "chestroom";

engine::render::MeshPtr KeyMesh() {
  using engine::render::Mesh;
  using engine::render::MeshBuilder;
  return Mesh::Shared("chest-room key", [] {
    Mesh m;
    const glm::vec4 gold{1.0f, 0.77f, 0.15f, 1};
    // Colours and facets a part before joining it to the mesh, so each piece of the key gets the
    // same flat gold look.
    auto add = [&m, gold](Mesh part, glm::mat4 at) {
      part.SetColor(gold);
      part.Facet();
      m.Append(part, at);
    };
    // Tips the cylinder by a quarter turn, so that its round face looks forward and it forms the
    // key's head, 0.12 deep like the boxes of the shaft and teeth.
    const auto flat = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3{1, 0, 0});
    add(MeshBuilder::Cylinder(0.32f, 0.12f, 12), glm::translate(glm::mat4(1), {0, 0.45f, 0}) * flat);
    add(MeshBuilder::Box({0.14f, 0.7f, 0.12f}), glm::translate(glm::mat4(1), {0, -0.15f, 0}));
    // The two teeth are shifted towards +x, by 0.1 and 0.08, so that they stick out on one side of
    // the shaft.
    add(MeshBuilder::Box({0.26f, 0.1f, 0.12f}), glm::translate(glm::mat4(1), {0.1f, -0.35f, 0}));
    add(MeshBuilder::Box({0.2f, 0.1f, 0.12f}), glm::translate(glm::mat4(1), {0.08f, -0.16f, 0}));
    return m;
  });
}

// A twinkle that keeps facing the camera and pulses while the key turns, and a ring of beads about the
// key that tumbles about an axis of its own.
void AddKeyGlints(Object& key) {
  using engine::render::Mesh;
  using engine::render::MeshBuilder;
  auto star = Mesh::Shared("key glint", [] {
    std::vector<glm::vec2> points;
    // Eight points 45 degrees apart take turns between radius 0.42 and 0.12: point 0 is a tip at 0
    // degrees, point 1 a notch at 45, point 2 a tip at 90. The outline is a star with four tips.
    for (int i = 0; i < 8; ++i) {
      const float a = glm::radians(45.0f * static_cast<float>(i));
      const float r = i % 2 ? 0.12f : 0.42f;
      points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return MeshBuilder::Extrude(points, 0.02f);
  });
  Object& glint = key.CreateChild("Glint");
  glint.transform.localPosition = {0.35f, 0.85f, -0.25f};
  glint
      .Add<engine::render::MeshRenderer>(
          star,
          engine::render::Material{.shading = engine::render::Shading::unlit, .color = {1, 0.97f, 0.75f, 1}})
      .blobShadow = false;
  // The glint is a child of the turning key, so without these two it would be carried round and
  // turned away with it.
  glint.Add<meta::widgets::MaintainAbsoluteRotation>();
  glint.Add<meta::widgets::MaintainRelativePosition>();
  auto& pulse = glint.Add<battle::effects::ScaleEffector>();
  pulse.size = 1.35f;
  pulse.duration = 0.45f;
  auto ring = Mesh::Shared("key halo", [] {
    Mesh m;
    // Ten beads 36 degrees apart close the circle of radius 0.75 in the key's own plane. The
    // colour is set once on the joined mesh.
    for (int i = 0; i < 10; ++i) {
      const float a = glm::radians(36.0f * static_cast<float>(i));
      Mesh bead = MeshBuilder::Sphere(0.07f, 6, 4);
      m.Append(bead, glm::translate(glm::mat4(1), {0.75f * std::cos(a), 0.75f * std::sin(a), 0}));
    }
    m.SetColor({1, 0.86f, 0.35f, 1});
    return m;
  });
  Object& halo = key.CreateChild("Halo");
  halo.transform.localPosition = {0, 0.35f, 0};
  halo.Add<engine::render::MeshRenderer>(
          ring, engine::render::Material{.shading = engine::render::Shading::unlit, .color = glm::vec4(1)})
      .blobShadow = false;
  halo.Add<meta::widgets::RandomAxisRotation>().rotationSpeed = 90;
}

// Interface particles over an object's centre, stopped until asked.
engine::render::ParticleSystem& RoomSparkles(Object& parent, const std::string& name, glm::vec2 at,
                                             engine::ui::Color color, bool loop) {
  Object& o = Place(parent, {.name = name, .size = {10, 10}, .position = at});
  auto& ps = o.Add<engine::render::ParticleSystem>();
  o.Add<engine::ui::ParticleImages>();
  // The loop flag picks between two presets, the steady sparkle and the single burst. The colour
  // has to be set after this line, because the preset overwrites all the settings.
  ps.settings = battle::effects::MenuEffects::Preset(loop ? "roomSparkle" : "roomBurst");
  ps.settings.startColor = color;
  // Callers switch the object off right after building it, so the start, and with it the
  // particles, waits until the panel switches it on.
  ps.playOnStart = true;
  return ps;
}

// Builds the room's layer from back to front, since later siblings draw over earlier ones, and
// fills the panel's refs on the way. The panel must not be bound before this returns. The host is
// kept by address in the video button, so it has to outlive the room.
Object& BuildRoom(Object& canvas, ChestroomPanel& panel, core::ui::ShellHost& host) {
  Object& layer = kit::Screen(canvas, "ChestroomLayer");
  Dim(layer);
  // Dim adds a child of this name, and the lookup depends on it.
  panel.background = Ref<Image>(layer.Find("Dim")->Get<Image>());
  panel.background->color.a = 1;  // a room of its own: nothing of the round shows through
  Object& top =
      Place(layer, {.name = "TopPrize", .anchor = {0.5f, 0}, .size = {520, 280}, .position = {0, 230}});
  panel.topPrize = Ref<Object>(&top);
  Object& rays = Place(top, {.name = "Rays", .size = {600, 600}, .position = {0, 10}});
  rays.Get<engine::ui::Rect>()->overlay = true;  // a backdrop that turns behind the title and the chests
  panel.rays = Ref<Image>(&Picture(rays, "icons/rays.svg"));
  // A gold frame round a dark well where the prize sits in its glow, under a red ribbon with its name.
  Object& topCard = Place(top, {.name = "Card", .size = {520, 280}});
  Backing(topCard, pal::coin, 44, 8).edgeDepth = 12;
  Object& well = Place(topCard, {.name = "Well", .size = {470, 206}, .position = {0, 20}});
  Backing(well, engine::ui::Darker(pal::night, -0.15f), 34, 0);
  Object& glow = Place(well, {.name = "Glow", .size = {300, 300}});
  glow.Get<engine::ui::Rect>()->overlay = true;  // spills over the well's edge
  Picture(glow, "icons/glow.svg");
  Object& ribbon =
      Place(topCard, {.name = "Ribbon", .anchor = {0.5f, 0}, .size = {400, 76}, .position = {0, -30}});
  Backing(ribbon, pal::enemy, 22, 6);
  TextBox(ribbon, {.name = "Caption", .key = "chestroom.topPrize", .size = 48, .box = {370, 66}});
  Object& face =
      Place(topCard, {.name = "Face", .anchor = {0.5f, 0}, .size = {170, 170}, .position = {0, 70}});
  // The face can show either of two things: the icon, for a prize with a picture, or the Look
  // object, which is left empty here for a skin's look to be put in.
  panel.topFace = Ref<Image>(&Backing(face, pal::coin, 40, 6));
  panel.topIcon = Ref<Image>(&Picture(Place(face, {.name = "Icon", .size = {120, 120}}), "icons/coin.svg"));
  panel.topLook = Ref<Object>(&Place(face, {.name = "Look", .size = {140, 140}}));
  // Reports 1 when the look is switched on and has at least one active child that is not being
  // destroyed, so an empty holder or one with leftovers reads as 0.
  panel.lookWatch = engine::base::Watch::Number("chestroom.topPrizeLook", [l = panel.topLook]() -> double {
    if (!l || !l->activeSelf()) return 0;
    for (const auto& child : l->children())
      if (child->activeSelf() && !child->IsDestroyed()) return 1;
    return 0;
  });
  panel.topAmount = Ref<Label>(&TextBox(topCard, {.name = "Amount",
                                                  .text = "0",
                                                  .size = 56,
                                                  .anchor = {1, 0.5f},
                                                  .box = {130, 70},
                                                  .position = {-30, 30}}));
  // Over the card: sparkles rising from the prize and two stars at its corners, while the room is open.
  Object& sparkles = RoomSparkles(top, "TopPrizeSparkles", {0, 40}, pal::coin, true).object();
  sparkles.SetActive(false);
  panel.topPrizeAdditionals.emplace_back(&sparkles);
  // The card is 520 by 280, so its edges lie 260 and 140 from the centre. At 250 and -120 the
  // stars sit on its two upper corners. They join the sparkles in one list, which lets the panel
  // switch the extras together.
  for (float side : {-1.0f, 1.0f}) {
    Object& star = Place(top, {.name = side < 0 ? "TopPrizeStarLeft" : "TopPrizeStarRight",
                               .size = {90, 90},
                               .position = {side * 250, -120}});
    Picture(star, "icons/star.svg");
    star.SetActive(false);
    panel.topPrizeAdditionals.emplace_back(&star);
  }
  // Over the top prize's rays.
  kit::Title(
      Place(layer, {.name = "TitleSlot", .anchor = {0.5f, 0}, .size = {900, 150}, .position = {0, 40}}),
      {.key = "chestroom.title", .size = 120, .width = 900});
  Object& keys =
      Place(layer, {.name = "Keys", .anchor = {0.5f, 0}, .size = {380, 120}, .position = {-190, 540}});
  Backing(keys, engine::ui::Darker(pal::night, -0.35f), 60, 0);
  // The icons start at 10, 130 and 250 and are 100 wide, so they end at 350 inside the 380 wide
  // strip. A fourth key would need a wider strip.
  for (int i = 0; i < 3; ++i)
    panel.keyIcons[static_cast<size_t>(i)] =
        Ref<Image>(&Picture(Place(keys, {.name = "Key" + std::to_string(i),
                                         .anchor = {0, 0.5f},
                                         .size = {100, 100},
                                         .position = {10.0f + 120 * i, 0}}),
                            "icons/key.svg"));
  Object& refill = RoomSparkles(keys, "KeysRewardedParticles", {0, 0}, pal::coin, false).object();
  refill.SetActive(false);
  panel.keysRewardedParticles = Ref<Object>(&refill);
  panel.balance = Ref<Label>(&kit::Amount(
      Place(layer, {.name = "CoinsSlot", .anchor = {0.5f, 0}, .size = {300, 110}, .position = {200, 545}}),
      {.name = "Coins", .icon = "icons/coin.svg", .value = "0"}));
  // Grows from its centre.
  const glm::vec2 gridSize{3 * kChestCell.x + 40, 3 * kChestCell.y + 40};
  // Three cells and two gaps of 20 make the grid 3 * 290 + 40 = 910 wide and 3 * 230 + 40 = 730
  // high. The pivot is moved to the centre below, so half the height is added to the position: 680
  // + 365 = 1045 keeps the top edge at 680.
  Object& grid =
      Place(layer,
            {.name = "Chests", .anchor = {0.5f, 0}, .size = gridSize, .position = {0, 680 + gridSize.y / 2}});
  grid.Get<engine::ui::Rect>()->pivot = {0.5f, 0.5f};
  panel.grid = Ref<Object>(&grid);
  auto& tall = layer.Add<TallRoom>();
  // The parts are found by the names given above. A renamed part would be left out of the tall
  // layout without an error.
  for (const char* name : {"TopPrize", "Keys", "CoinsSlot"})
    if (Object* o = layer.Find(name)) tall.Add(*o);
  tall.Add(grid);
  auto& g = grid.Add<engine::ui::Grid>();
  g.cellSize = kChestCell;
  // The 40 in the grid's size stands for two of these gaps, so the two numbers change together.
  g.spacing = {20, 20};
  // Makes one cell for each of the panel's slots, in order, and the index is what Click receives.
  // The grid is sized for three rows of three, so another number of slots needs another grid size.
  for (size_t i = 0; i < panel.slots.size(); ++i) {
    Object& cell = grid.CreateChild("Chest" + std::to_string(i));
    cell.Add<engine::ui::Rect>().size = kChestCell;
    // The backing takes the taps, which makes the whole cell the button and not just the chest's
    // picture.
    Backing(cell, engine::ui::Darker(pal::night, -0.2f), 36, 6).raycastTarget = true;
    auto& button = cell.Add<engine::ui::Button>();
    button.Own(button.onClick.Subscribe([p = Ref<ChestroomPanel>(&panel), i] {
      if (p) p->Click(i);
    }));
    ChestSlot& slot = panel.slots[i];
    slot.cell = Ref<Object>(&cell);
    slot.button = Ref<engine::ui::Button>(&button);
    // Above the chest, and its lock, which lies a little below its middle.
    slot.keyPoint = Ref<engine::ui::Rect>(
        Place(cell, {.name = "KeyPoint", .anchor = {0.5f, 0}, .size = {10, 10}, .position = {0, -150}})
            .Get<engine::ui::Rect>());
    Object& chest = Place(cell, {.name = "Closed", .size = {180, 180}});
    slot.chestImage = Ref<Image>(&Picture(chest, "icons/chest.svg"));
    slot.chest = Ref<Object>(&chest);
    // A child of the chest, not of the cell, so the lock's point follows the chest when the chest
    // is moved or scaled.
    slot.keySocket = Ref<engine::ui::Rect>(
        Place(chest, {.name = "KeySocket", .size = {10, 10}, .position = {0, 10}}).Get<engine::ui::Rect>());
    // 40 larger than the cell, so 20 of the glow shows past each side: 330 by 270 round a cell of
    // 290 by 230.
    Object& glow = Place(cell, {.name = "PrizeGlow", .size = kChestCell + glm::vec2(40)});
    Picture(glow, "icons/glow.svg").color = {1, 0.9f, 0.5f, 0.9f};
    glow.SetActive(false);
    glow.SetSiblingIndex(0);  // behind the chest
    slot.xpGo = Ref<Object>(&glow);
    // Holds the face and the amount under one object, so that opening a chest can swap the closed
    // picture for the whole prize. As with the top prize, the face carries both an icon and an
    // empty Look.
    Object& prize = Place(cell, {.name = "Prize", .size = kChestCell});
    Object& prizeFace =
        Place(prize, {.name = "Face", .anchor = {0.5f, 0}, .size = {130, 130}, .position = {0, 18}});
    slot.prizeFace = Ref<Object>(&prizeFace);
    slot.face = Ref<Image>(&Backing(prizeFace, pal::coin, 32, 6));
    slot.icon = Ref<Image>(&Picture(Place(prizeFace, {.name = "Icon", .size = {96, 96}}), "icons/coin.svg"));
    slot.look = Ref<Object>(&Place(prizeFace, {.name = "Look", .size = {108, 108}}));
    slot.amount = Ref<Label>(&TextBox(
        prize, {.name = "Amount", .size = 54, .anchor = {0.5f, 1}, .box = {260, 70}, .position = {0, -10}}));
    prize.SetActive(false);
    slot.prize = Ref<Object>(&prize);
    // Belongs to the cell and not to the prize object, so it is switched separately from the
    // prize.
    Object& skinSparkles = RoomSparkles(cell, "SkinParticle", {0, -10}, pal::white, true).object();
    skinSparkles.SetActive(false);
    slot.particle = Ref<Object>(&skinSparkles);
  }
  Object& buttons =
      Place(layer, {.name = "Buttons", .anchor = {0.5f, 1}, .size = {1000, 200}, .position = {0, -90}});
  // Lies in the same strip at the bottom as the buttons, 115 to 265 from the edge against their 90
  // to 290, so the two would overlap if both were shown. The hint starts hidden.
  Object& hint =
      Place(layer, {.name = "KeysHint", .anchor = {0.5f, 1}, .size = {940, 150}, .position = {0, -115}});
  Backing(hint, engine::ui::Darker(pal::night, -0.2f), 75, 0);
  Picture(Place(hint, {.name = "Key", .anchor = {0, 0.5f}, .size = {110, 110}, .position = {30, 0}}),
          "icons/key.svg");
  Caption(hint, {.name = "Text",
                 .key = "chestroom.hint",
                 .size = 54,
                 .anchor = {1, 0.5f},
                 .box = {760, 130},
                 .position = {-30, 0},
                 .wrap = true});
  hint.SetActive(false);
  panel.hint = Ref<Object>(&hint);
  auto& video = kit::Button(buttons, {.name = "ChestroomVideoButton",
                                      .key = "chestroom.moreKeys",
                                      .style = kit::Style::video,
                                      .size = {520, 180},
                                      .fontSize = 70,
                                      .icon = "icons/video.svg"});
  // The pair shares a row of 1000: 520 from the left and 440 from the right leave 40 between them.
  video.object().Get<engine::ui::Rect>()->At({0, 0.5f}, {520, 180});
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  // Not one-shot, so the button can pay out again, and its id names the placement that the reward
  // belongs to.
  reward.def = {.oneShot = false, .rewardId = kVideoPlacement};
  PayLooks(reward, video.object());
  // The reward goes to the controller, which decides what it grants; the button itself adds no
  // keys. A reward that arrives when there is no controller is dropped.
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* room = ChestroomController::inst.Get()) room->OnUserRewarded();
  }));
  panel.video = Ref<Object>(&video.object());
  auto& back = kit::Button(buttons, {.name = "ChestroomBackButton",
                                     .key = "common.continue",
                                     .style = kit::Style::go,
                                     .onClick =
                                         [] {
                                           // Leaving goes through the controller instead of just
                                           // hiding the layer, so its own closing steps run.
                                           if (auto* room = ChestroomController::inst.Get()) room->Exit();
                                         },
                                     .size = {440, 180},
                                     .fontSize = 66});
  back.object().Get<engine::ui::Rect>()->At({1, 0.5f}, {440, 180});
  panel.back = Ref<Object>(&back.object());
  // Over everything in the room, letting taps through: the coin template goes first, as the burst's.
  Object& burst = layer.CreateChild("CoinBurst");
  burst.Add<engine::ui::Rect>().Fill().overlay =
      true;  // coins in flight pass over the chests and the balance
  Picture(Place(burst, {.name = "Coin", .anchor = {0, 0}, .size = {60, 60}}), "icons/coin.svg");
  auto& coins = burst.Add<meta::widgets::CoinAnimScript>();
  // The coins fly to the balance built above, which is found by name, so CoinsSlot must already
  // exist here.
  coins.endPos = Ref<engine::ui::Rect>(layer.FindDeep("CoinsSlot")->Get<engine::ui::Rect>());
  panel.burst = Ref<meta::widgets::CoinAnimScript>(&coins);
  // Added to the top prize after its card, so this second burst plays over the prize, while the
  // first plays over the row of keys.
  Object& won = RoomSparkles(top, "KeysRewardedParticles2", {0, 40}, pal::white, false).object();
  won.SetActive(false);
  panel.keysRewardedParticles2 = Ref<Object>(&won);
  layer.SetActive(false);
  return layer;
}

// Over the drawing, the fight and its result screens (a key is often reached after the winning blow),
// under the settings; it leaves whenever the drawing screen does, so the tab panels are not covered.
KeysPanel& BuildKeysPanel(Object& canvas, core::ui::UIManager& ui, core::controller::GameController& gc) {
  // The holder fills the canvas and stays active, and the panel component sits on it. The visible
  // content and the flying key are separate children, so either can be hidden without stopping the
  // panel.
  Object& holder = canvas.CreateChild("ChestroomKeysPanel");
  holder.Add<Rect>().Fill();
  // Finds the highest sibling index among the gameplay and result layers that are direct children
  // of this canvas. With indices 2, 5, 6 and 4 the result is 6 and the holder moves to 7, just
  // above them. Missing layers are skipped, and if none qualifies the holder stays where it was
  // created.
  int above = -1;
  for (const auto* layer : {&ui.layers.gameplay, &ui.layers.win, &ui.layers.rankUp, &ui.layers.gameover})
    if (*layer && (*layer)->parent() == &canvas) above = std::max(above, (*layer)->SiblingIndex());
  if (above >= 0) holder.SetSiblingIndex(above + 1);
  auto& panel = holder.Add<KeysPanel>();
  panel.drawLayer = ui.layers.draw;
  // The gameplay layer is left out here, although it counts for the stacking above.
  panel.results = {ui.layers.win, ui.layers.rankUp, ui.layers.gameover};
  // The column is optional: without a drawing layer, or without a child of this name, leftColumn
  // stays unset.
  if (Object* column = ui.layers.draw ? ui.layers.draw->Find("LeftColumn") : nullptr)
    panel.leftColumn = Ref<Rect>(column->Get<Rect>());
  panel.settings = ui.layers.settings;
  panel.canvas = Ref<Object>(&canvas);
  panel.gc = Ref<core::controller::GameController>(&gc);
  Object& content = Place(
      holder,
      {.name = "ChestroomKeys", .anchor = {0, 0}, .size = KeysPanel::kSize, .position = KeysPanel::kIn});
  Backing(content, engine::ui::Darker(pal::night, 0.1f), 44, 0).color.a = 0.75f;
  panel.content = Ref<Object>(&content);
  panel.watch = engine::base::Watch::Number(
      "chestroom.keysPanel", [c = panel.content]() -> double { return c && c->activeSelf() ? 1 : 0; });
  // The next key's slot glows, and the count of the three stands under the panel.
  auto& steps = content.Add<meta::widgets::BlockSelector>();
  for (int i = 0; i < 3; ++i) {
    // Must match the position of the key slots in the loop below. The glow is 30 larger than a key
    // and raised by 15, so it stands out by 15 on all sides. These are created before the slots,
    // and so lie behind them.
    const glm::vec2 at{0, KeysPanel::kKeyTop + KeysPanel::kKeyStep * static_cast<float>(i)};
    Object& next = Place(content, {.name = "NextKey" + std::to_string(i),
                                   .anchor = {0.5f, 0},
                                   .size = glm::vec2(KeysPanel::kKeySize + 30),
                                   .position = at - glm::vec2(0, 15)});
    Picture(next, "icons/glow.svg").color = {1, 0.85f, 0.3f, 0.8f};
    next.SetActive(false);
    steps.blocks[static_cast<size_t>(i)] = Ref<Object>(&next);
  }
  steps.imageCount = Ref<Label>(&Caption(content, {.name = "KeysCount",
                                                   .text = "0/3",
                                                   .size = 50,
                                                   .anchor = {0.5f, 1},
                                                   .box = {130, 60},
                                                   .position = {0, 60}}));
  steps.onReward = [] { core::controller::PlaySound("unlockChest"); };
  panel.steps = Ref<meta::widgets::BlockSelector>(&steps);
  // A slot has two pictures: a faint key at a quarter of full opacity that marks the empty place,
  // and a full key over it that stays hidden until one is held.
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at{0, KeysPanel::kKeyTop + KeysPanel::kKeyStep * static_cast<float>(i)};
    Object& slot = Place(content, {.name = "Slot" + std::to_string(i),
                                   .anchor = {0.5f, 0},
                                   .size = glm::vec2(KeysPanel::kKeySize),
                                   .position = at});
    Picture(slot, "icons/key.svg").color.a = 0.25f;
    // Zooms about its middle as it lands.
    Object& key = slot.CreateChild("Key" + std::to_string(i));
    key.Add<Rect>().Fill();
    panel.keys[static_cast<size_t>(i)] = Ref<Image>(&Picture(key, "icons/key.svg"));
    key.SetActive(false);
  }
  content.SetActive(false);
  Object& fly =
      Place(holder, {.name = "PickedKey", .anchor = {0, 0}, .size = glm::vec2(KeysPanel::kFlySize)});
  // The anchor is the top left corner and the pivot the centre, so the position that the flight
  // sets is the middle of the key. It is a child of the holder, which lets it travel outside the
  // small panel.
  fly.Get<Rect>()->pivot = {0.5f, 0.5f};
  fly.Get<Rect>()->overlay = true;  // shows only while it flies from the arena into the panel
  Picture(fly, "icons/key.svg");
  fly.SetActive(false);
  panel.flyKey = Ref<Rect>(fly.Get<Rect>());
  return panel;
}

}  // namespace

void BindChestroom(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui,
                   core::ui::ShellHost& host) {
  auto& room = scene.Create("ChestroomController").Add<ChestroomController>();
  const auto& skins = battle::carts::SkinCatalog::Get();
  // Counts are stored by position in kPrizeKinds, not by skin type, so readers must index them in
  // that same order.
  for (size_t k = 0; k < kPrizeKinds.size(); ++k) room.skinCounts[k] = skins.Count(kPrizeKinds[k]);
  room.Connect(gc);
  Object& canvas = ui.object();
  // Sits on the canvas and not on the layer it controls, so it stays active while the room is
  // hidden and can open it again.
  auto& panel = canvas.Add<ChestroomPanel>();
  panel.layer = Ref<Object>(&BuildRoom(canvas, panel, host));
  // Comes after BuildRoom, since binding to the controller needs the slots, buttons and labels
  // that it fills in.
  panel.Bind(room);
  // The development hook: the key A bursts coins in the room, paying nothing.
  scene.Create("Collectables").Add<meta::liveops::UICollectableController>().coinAnim = panel.burst;
  KeysPanel& keys = BuildKeysPanel(canvas, ui, gc);
  Object& burstFx = scene.Create("KeyPickupBurst");
  auto& fx = burstFx.Add<engine::render::ParticleSystem>();
  fx.settings = battle::effects::FightEffectLooks::Preset("keyPickup");
  keys.pickupFx = Ref<engine::render::ParticleSystem>(&fx);
  const Ref<KeysPanel> k(&keys);
  // The panel's count is updated first, then the flight starts from the place in the world where
  // the key was picked. With held at 2, both calls concern the second key. The position is a world
  // point, which Fly has to bring onto the canvas.
  room.Listen(room.OnKeyAdded, [k](int held, glm::vec3 at) {
    if (!k) return;
    k->AddKey(held);
    k->Fly(at, held);
  });
  room.Listen(room.OnHideKeys, [k] {
    if (k) k->Hide(0);
  });

  Object& key = scene.Create("ChestroomKey");
  key.tag = "Key";
  // The key itself casts a blob shadow, while its glint and halo do not, so one shadow lies under
  // it.
  key.Add<engine::render::MeshRenderer>(KeyMesh(), engine::render::Material{.color = glm::vec4(1)})
      .blobShadow = true;
  AddKeyGlints(key);
  auto& arenaKey = key.Add<ArenaKey>();
  // Looked up once, so the level must be in the scene before BindChestroom is called; otherwise
  // this ref stays empty.
  arenaKey.level = Ref<battle::match::LevelManager>(scene.FindComponent<battle::match::LevelManager>(true));
  // One key object serves the scene: it waits hidden, and OnKeyPlaced gives it a position through
  // Place, so no key is created during a round.
  key.SetActive(false);
  room.Listen(room.OnKeyPlaced, [k = Ref<ArenaKey>(&arenaKey)](glm::vec3 at) {
    if (k) k->Place(at);
  });
}

}  // namespace scenes
