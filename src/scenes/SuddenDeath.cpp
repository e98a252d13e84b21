/*
 * Builds the objects for a fight's last phase and wires them together, leaving their behaviour to
 * the components it attaches. One inactive object carries the timer and wall-closing components
 * and is the parent of both walls. The captions stand on a separate canvas, so they are hidden one
 * by one and not through that object. The timer receives the countdown labels to write to, while
 * the scene's container receives the enclosing objects to show and hide. Both designs are always
 * built.
 */
#include "scenes/SuddenDeath.h"

#include "battle/match/BattleTimer.h"
#include "battle/match/DestroyingWalls.h"
#include "battle/match/Sprint1Container.h"
#include "battle/match/Wall.h"
#include "core/ui/ScreenParts.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace pal = engine::ui::kit::palette;
using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Object;
using engine::scene::Scene;

// The walls' parent stands here, so the closed walls (local x 4 and 5) meet mid-arena.
constexpr glm::vec3 kWallsOrigin{3, 0, 0};
constexpr glm::vec2 kWallSize{1, 10};  // world units
constexpr int kSpikes = 6;

// A stone slab with a row of spikes on the side that faces the fight.
void WallLook(Object& wall, float facing) {
  // The slab does not depend on the facing, so one mesh under this name serves both walls.
  auto slab = Mesh::Shared("closing wall slab", [] {
    return MeshBuilder::RoundedBox({kWallSize, 3.2f}, 0.15f);
  });
  wall.CreateChild("Slab").Add<engine::render::MeshRenderer>(
      slab, Material{.color = engine::render::Rgb(0x6B4F45)});
  auto spike = Mesh::Shared("closing wall spike", [] { return MeshBuilder::Cone(0.28f, 0.9f, 8); });
  for (int i = 0; i < kSpikes; ++i) {
    Object& s = wall.CreateChild("Spike");
    // Spike centres run from y -3.6 to -3.6 + 1.45 * 5 = 3.65, inside the slab's -5 to 5. They sit
    // 0.85 from the wall's middle, beyond the slab's half width of 0.5. A change of the count or
    // the step has to keep the last one on the slab.
    s.transform.localPosition = {facing * 0.85f, -3.6f + 1.45f * static_cast<float>(i), 0};
    // Facing 1 turns the spike by -90 degrees, which takes its up axis to +x; facing -1 turns it
    // by +90, towards -x.
    s.transform.SetLocalAngleZ(-facing * 90);
    s.Add<engine::render::MeshRenderer>(spike, Material{.color = engine::render::Rgb(0xD9DDE3)});
  }
}

Object& BuildWall(Object& parent, const char* name, float facing) {
  Object& wall = parent.CreateChild(name);
  // Kinematic, so contacts and gravity don't push the wall; it goes where code moves it.
  wall.Add<engine::physics::Body2D>(engine::physics::BodyDef2D{.type = engine::physics::BodyType::kinematic});
  // The box covers the slab alone. The spikes are only meshes and add nothing to the collision
  // shape.
  wall.Add<engine::physics::Collider2D>(
      engine::physics::ColliderDef2D{.shape = engine::physics::Shape2D::box, .size = kWallSize});
  wall.Add<battle::match::Wall>();
  WallLook(wall, facing);
  wall.SetActive(false);
  return wall;
}

engine::ui::Label& Text(Object& parent, std::string text, float size, glm::vec2 box,
                        engine::ui::Color color) {
  Object& o = Place(parent, "Text", {0.5f, 0.5f}, box);
  auto& label = o.Add<engine::ui::Label>(std::move(text), size);
  label.color = color;
  label.outlineWidth = 8;
  label.outlineColor = pal::outline;
  label.shrinkToFit = true;  // the older, flatter timer badge and long translations of the sudden death
  // Shrinking stops at half the size: 110 may go down to 55, and a longer text needs a wider box.
  label.minFontSize = size * 0.5f;
  return label;
}

Object& Badge(Object& canvas, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
              engine::ui::Color fill, float radius) {
  Object& o = Place(canvas, name, anchor, size, at);
  auto& image = o.Add<engine::ui::Image>();
  image.color = fill;
  image.cornerRadius = radius;
  image.outlineWidth = 8;
  image.outlineColor = pal::outline;
  // The badge lies over the fight and must not take the touches meant for what is under it.
  image.raycastTarget = false;
  o.SetActive(false);
  return o;
}

void BuildCaptions(Scene& scene, battle::match::BattleTimer& timer, battle::match::Sprint1Container& holder) {
  Object& canvas = scene.Create("TimerCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 9;
  // Below the fight's top row and the boss banner under it.
  Object& round = Badge(canvas, "TimerUI", {0.5f, 0}, {230, 230}, {0, 450}, pal::night, 115);
  timer.timerText = Text(round, "5", 150, {200, 180}, pal::white);
  Object& old = Badge(canvas, "TimerUIOld", {0.5f, 0}, {380, 130}, {0, 450}, pal::night, 40);
  timer.timerTextOld = Text(old, "00:05", 96, {340, 110}, pal::white);
  Object& sudden = Badge(canvas, "SuddenText", {0.5f, 0.3f}, {900, 200}, {}, pal::enemy, 60);
  Keyed(Text(sudden, "SUDDEN DEATH!", 110, {860, 170}, pal::white), "fight.suddenDeath");
  // This caption has no badge behind it, so it misses the hiding done there and is switched off by
  // hand.
  Object& suddenOld = Place(canvas, "SuddenTextOld", {0.5f, 0.3f}, {900, 200});
  Keyed(Text(suddenOld, "SUDDEN DEATH", 120, {880, 180}, pal::enemy), "fight.suddenDeath");
  suddenOld.SetActive(false);
  holder.timerUI = round;
  holder.timerUIOld = old;
  holder.suddenText = sudden;
  holder.suddenTextOld = suddenOld;
}

}  // namespace

battle::match::BattleTimer& BuildBattleTimer(Scene& scene) {
  Object& o = scene.Create("BattleTimer");
  // The walls are children and get this offset from their parent. The markers made further down
  // are separate scene objects, so the same offset is added to their positions explicitly.
  o.transform.localPosition = kWallsOrigin;
  auto& timer = o.Add<battle::match::BattleTimer>();
  auto& walls = o.Add<battle::match::DestroyingWalls>();
  walls.leftWall = BuildWall(o, "LeftWall", 1);
  walls.rightWall = BuildWall(o, "RightWall", -1);
  // The walls' start markers; an arena may move them when its fight starts.
  for (auto [marker, at] : {std::pair{&walls.leftWallPosName, walls.leftWallPos},
                            std::pair{&walls.rightWallPosName, walls.rightWallPos}})
    scene.Create(*marker).transform.SetPosition(kWallsOrigin + at);
  auto& holder = battle::match::Sprint1Container::Of(scene);
  holder.battleTimer = o;
  BuildCaptions(scene, timer, holder);
  // The walls were also switched off one by one, so activating this object alone doesn't bring
  // them out.
  o.SetActive(false);
  return timer;
}

}  // namespace scenes
