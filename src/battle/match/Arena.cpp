/*
 * Builds an arena from a content file and works its gates. BuildArena makes the objects and hands
 * them to the Arena as references; Awake then sets gravity, and Start puts the gates in their
 * first state and hides the whole arena. AllowEnter opens the left side and arms the trigger,
 * whose detector calls AllowFight after a delay to close it again. AllowExit sinks the right wall
 * and raises the bridge.
 */
#include "battle/match/Arena.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/arena/ABtestPhysicsSettings.h"
#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/ArenaModifiers.h"
#include "battle/arena/ArenaShape.h"
#include "core/config/FeatureManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/physics/World3D.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::match {

using engine::scene::Object;
using engine::scene::Ref;
using engine::scene::Transform;
namespace tw = engine::tween;

namespace {

constexpr float kBridgeRaise = 20;         // world units the bridge starts below its place
constexpr float kBridgeTiltDegrees = -35;  // the bridge swings up from this tilt
constexpr float kExitWallSinkY = -20;      // world height the exit wall sinks to

// An empty Ref is skipped, so an arena may lack any of its gates.
void SetShown(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// The field is taken by reference so that the fallback point, once made, is stored and found again
// by later calls instead of being created twice.
Transform& Arena::SpawnPoint(Ref<Object>& field, const char* name, glm::vec3 fallback) {
  if (!field) {
    Object& point = object().CreateChild(name);
    point.transform.SetPosition(fallback);
    field = point;
    return point.transform;
  }
  Transform& t = field->transform;
  const glm::vec3 p = t.Position();
  // An existing point is moved onto the fight plane at z 0, keeping its x and y.
  t.SetPosition({p.x, p.y, 0});
  return t;
}

Transform& Arena::EnemySpawnPoint() {
  return SpawnPoint(enemySpawnPoint, "EnemySpawnPoint", kDefaultEnemySpawn);
}
Transform& Arena::PlayerSpawnPoint() {
  return SpawnPoint(playerSpawnPoint, "PlayerSpawnPoint", kDefaultPlayerSpawn);
}

float Arena::KillingPlaneY() const {
  return killingPlane ? killingPlane->transform.Position().y : kDefaultKillingPlaneY;
}

void Arena::Awake() {
  glm::vec2 gravity{0, -9.81f};
  // Modded physics changes the 2D gravity alone; a missing configuration leaves the default.
  if (const auto* f = core::config::FeatureManager::Config(); f && f->moddedPhysics)
    gravity = {0, arena::AcceptedGravityY(f->gravityY)};
  // These are the scene's shared worlds, so the gravity holds for everything in the scene, not
  // just this arena.
  scene().Service<engine::physics::World2D>().settings.gravity = gravity;
  scene().Service<engine::physics::World3D>().settings.gravity = {0, -9.81f, 0};
}

void Arena::Start() {
  InitialStatement();
  object().SetActive(false);
}

void Arena::InitialStatement() {
  SetShown(leftWall, true);
  SetShown(rightWall, true);
  SetShown(bridge, false);
  SetShown(stopper, false);
  SetShown(trigger, false);
}

void Arena::Activate() { object().SetActive(true); }

void Arena::AllowExit() {
  // Both are needed: with either missing nothing moves, so the exit is never left half open.
  if (!rightWall || !bridge) {
    engine::base::Log::Warning("Arena {} has no exit wall or bridge to open", object().name);
    return;
  }
  Transform& wall = rightWall->transform;
  const glm::vec3 sunk{wall.Position().x, kExitWallSinkY, wall.Position().z};
  tw::Move(wall, sunk, 1).SetEase(tw::Ease::inQuad);
  Object& b = *bridge;
  b.SetActive(true);
  // The bridge is lowered and tilted before the tweens are made, and they undo exactly these two
  // changes.
  b.transform.SetPosition(b.transform.Position() - glm::vec3(0, kBridgeRaise, 0));
  b.transform.SetLocalAngleZ(kBridgeTiltDegrees);
  auto seq = tw::Tweens::Of(scene()).MakeSequence();
  // Axis 1 is y. The bridge's resting place is local y 0 because its mount holds the real
  // position. The rise takes 0.5 s, then the tilt levels out over 1 s, while the wall sinks
  // alongside during the first second.
  seq.Append(tw::MoveLocalAxis(b.transform, 1, 0, 0.5f).SetEase(tw::Ease::outQuad));
  seq.Append(tw::RotateLocal(b.transform, glm::quat(1, 0, 0, 0), 1).SetEase(tw::Ease::inOutBounce));
  seq.SetTarget(b);
}

void Arena::AllowEnter() {
  object().SetActive(true);
  SetShown(leftWall, false);
  SetShown(trigger, true);
}

void Arena::AllowFight() {
  // An unset isPlaying counts as not playing; calling an empty std::function would throw.
  if (!isPlaying || !isPlaying()) return;
  SetShown(stopper, false);
  SetShown(leftWall, true);
  // The callback runs before the arena is made active below, so a listener may still find it
  // inactive unless AllowEnter or Activate came first.
  if (onFightAllowed) onFightAllowed(*this);
  object().SetActive(true);
}

void ArenaEntranceDetector::OnTriggerEnter2D(engine::physics::Collider2D& other) {
  // With no predicate bound, nothing sets off the fight.
  if (!arena || !isLivePlayerPiece || !isLivePlayerPiece(other.object())) return;
  // The call captures its own copy of the Ref, not the detector, and checks that the arena still
  // exists when the delay ends.
  Ref<Arena> target = arena;
  tw::Tweens::Of(scene()).DelayedCall(
      delay,
      [target] {
        if (target) target->AllowFight();
      },
      true);
  // Switching the trigger off at once stops the cart's other pieces from scheduling more fights;
  // AllowEnter arms it again.
  object().SetActive(false);
}

namespace {

Object& Box(Object& parent, const char* name, const ArenaBox& box, bool trigger) {
  Object& o = parent.CreateChild(name);
  o.transform.localPosition = glm::vec3(box.Centre(), 0);
  engine::physics::ColliderDef2D def;
  def.shape = engine::physics::Shape2D::box;
  def.size = {box.width, box.height};
  def.trigger = trigger;
  o.Add<engine::physics::Collider2D>(def);
  return o;
}

// A plank deck `length` long along x whose top is the collider's (y = thickness / 2), on two beams, with
// a rail behind the fight plane so that nothing stands between the camera and the carts.
engine::render::MeshPtr BridgeMesh(float length, float thickness) {
  using engine::render::Mesh;
  using engine::render::MeshBuilder;
  using engine::render::Rgb;
  constexpr float kDepth = 3.2f, kPitch = 0.8f, kPlank = 0.68f, kPostEvery = 3.5f;
  // The key must name everything the mesh depends on, since bridges with equal keys share one
  // mesh. A new parameter has to go in here too.
  const std::string key = "bridge " + std::to_string(length) + " " + std::to_string(thickness);
  return Mesh::Shared(key, [=] {
    Mesh m;
    auto add = [&m](glm::vec3 size, glm::vec3 at, int color) {
      Mesh part = MeshBuilder::Box(size);
      part.SetColor(Rgb(color));
      m.Append(part, glm::translate(glm::mat4(1), at));
    };
    // The count is rounded down and the pitch stretched to fill the length: 10 units give 12
    // planks at about 0.83 each. A very short bridge still gets one.
    const int planks = std::max(1, static_cast<int>(length / kPitch));
    const float pitch = length / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i)
      add({kPlank * pitch / kPitch, thickness, kDepth}, {-length / 2 + (i + 0.5f) * pitch, 0, 0},
          i % 3 == 1 ? 0xB07A45 : 0xC48A52);
    // Each beam is 0.3 high and centred 0.15 below the deck, so its top meets the planks'
    // underside.
    for (float z : {-kDepth / 2 + 0.3f, kDepth / 2 - 0.3f})
      add({length, 0.3f, 0.35f}, {0, -thickness / 2 - 0.15f, z}, 0x7A4E2B);
    // At least two posts, because the spacing divides by posts - 1. A length of 10 gives three, at
    // x -4.8, 0 and 4.8.
    const int posts = std::max(2, static_cast<int>(length / kPostEvery) + 1);
    for (int i = 0; i < posts; ++i) {
      const float x = -length / 2 + 0.2f + (length - 0.4f) * static_cast<float>(i) / (posts - 1);
      add({0.18f, 1.2f, 0.18f}, {x, thickness / 2 + 0.6f, kDepth / 2 - 0.1f}, 0x8A5A32);
    }
    add({length - 0.2f, 0.12f, 0.12f}, {0, thickness / 2 + 1.1f, kDepth / 2 - 0.1f}, 0x8A5A32);
    m.Facet();
    return m;
  });
}

}  // namespace

Arena& BuildArena(engine::scene::Scene& scene, std::string_view file, glm::vec3 position) {
  const arena::ArenaShape shape = arena::ArenaShape::Load(file);
  const ArenaGates gates = ArenaGates::FromJson(engine::assets::Assets::ReadJson(file), file, shape);
  const arena::ArenaObjects objects = arena::ArenaBuilder::Build(scene, shape, position);
  Object& root = *objects.root;
  // The arena comes first so that its start hides it before the modifiers start: they start at the
  // fight, once both carts are active (the ring's pull takes the carts active when it starts).
  Arena& arena = root.Add<Arena>();
  arena::ArenaModifiers::Build(
      root, engine::assets::Reader(std::string(file), engine::assets::Assets::ReadJson(file)));
  arena.path = std::string(file);
  arena.playerSpawnPoint = objects.playerSpawnPoint;
  arena.enemySpawnPoint = objects.enemySpawnPoint;
  arena.leftWall = objects.leftWall;
  arena.rightWall = objects.rightWall;
  arena.killingPlane = objects.killingPlane;
  // Each gate is optional; one the file leaves out stays an empty Ref in the arena.
  if (gates.stopper) arena.stopper = Box(root, "Stopper", *gates.stopper, false);
  if (gates.bridge) {
    // The mount keeps the bridge's place in the arena, so that AllowExit can animate the bridge
    // itself toward a local zero.
    Object& mount = root.CreateChild("BridgeMount");
    mount.transform.localPosition = glm::vec3(gates.bridge->Centre(), 0);
    ArenaBox span = *gates.bridge;
    // The copy is recentred on the mount: with a height of 1 its bottom is -0.5, which puts its
    // centre at the origin.
    span.x = 0;
    span.bottom = -span.height / 2;
    Object& bridge = Box(mount, "Bridge", span, false);
    // The deck is a child of the collider's object, so what is seen and what is stood on move
    // together.
    bridge.CreateChild("Deck").Add<engine::render::MeshRenderer>(BridgeMesh(span.width, span.height),
                                                                 engine::render::Material{});
    arena.bridge = bridge;
  }
  if (gates.trigger) {
    Object& t = Box(root, "EntranceTrigger", *gates.trigger, true);
    auto& detector = t.Add<ArenaEntranceDetector>();
    detector.arena = arena;
    detector.delay = gates.entranceDelay;
    arena.trigger = t;
  }
  // isPlaying, onFightAllowed and the detector's isLivePlayerPiece are not set here; until the
  // first and last are bound, crossing the trigger starts no fight.
  return arena;
}

}  // namespace battle::match
