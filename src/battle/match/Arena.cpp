#include "battle/match/Arena.h"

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

void SetShown(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

Transform& Arena::SpawnPoint(Ref<Object>& field, const char* name, glm::vec3 fallback) {
  if (!field) {
    Object& point = object().CreateChild(name);
    point.transform.SetPosition(fallback);
    field = point;
    return point.transform;
  }
  Transform& t = field->transform;
  const glm::vec3 p = t.Position();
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
  if (const auto* f = core::config::FeatureManager::Config(); f && f->moddedPhysics)
    gravity = {0, arena::AcceptedGravityY(f->gravityY)};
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
  if (!rightWall || !bridge) {
    engine::base::Log::Warning("Arena {} has no exit wall or bridge to open", object().name);
    return;
  }
  Transform& wall = rightWall->transform;
  const glm::vec3 sunk{wall.Position().x, kExitWallSinkY, wall.Position().z};
  tw::Move(wall, sunk, 1).SetEase(tw::Ease::inQuad);
  Object& b = *bridge;
  b.SetActive(true);
  b.transform.SetPosition(b.transform.Position() - glm::vec3(0, kBridgeRaise, 0));
  b.transform.SetLocalAngleZ(kBridgeTiltDegrees);
  auto seq = tw::Tweens::Of(scene()).MakeSequence();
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
  if (!isPlaying || !isPlaying()) return;
  SetShown(stopper, false);
  SetShown(leftWall, true);
  if (onFightAllowed) onFightAllowed(*this);
  object().SetActive(true);
}

void ArenaEntranceDetector::OnTriggerEnter2D(engine::physics::Collider2D& other) {
  if (!arena || !isLivePlayerPiece || !isLivePlayerPiece(other.object())) return;
  Ref<Arena> target = arena;
  tw::Tweens::Of(scene()).DelayedCall(
      delay,
      [target] {
        if (target) target->AllowFight();
      },
      true);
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

}  // namespace

Arena& BuildArena(engine::scene::Scene& scene, std::string_view file, glm::vec3 position) {
  const arena::ArenaShape shape = arena::ArenaShape::Load(file);
  const ArenaGates gates = ArenaGates::FromJson(engine::assets::Assets::ReadJson(file), file, shape);
  const arena::ArenaObjects objects = arena::ArenaBuilder::Build(scene, shape, position);
  Object& root = *objects.root;
  arena::ArenaModifiers::Build(
      root, engine::assets::Reader(std::string(file), engine::assets::Assets::ReadJson(file)));
  Arena& arena = root.Add<Arena>();
  arena.path = std::string(file);
  arena.playerSpawnPoint = objects.playerSpawnPoint;
  arena.enemySpawnPoint = objects.enemySpawnPoint;
  arena.leftWall = objects.leftWall;
  arena.rightWall = objects.rightWall;
  arena.killingPlane = objects.killingPlane;
  if (gates.stopper) arena.stopper = Box(root, "Stopper", *gates.stopper, false);
  if (gates.bridge) {
    Object& mount = root.CreateChild("BridgeMount");
    mount.transform.localPosition = glm::vec3(gates.bridge->Centre(), 0);
    ArenaBox span = *gates.bridge;
    span.x = 0;
    span.bottom = -span.height / 2;
    arena.bridge = Box(mount, "Bridge", span, false);
  }
  if (gates.trigger) {
    Object& t = Box(root, "EntranceTrigger", *gates.trigger, true);
    auto& detector = t.Add<ArenaEntranceDetector>();
    detector.arena = arena;
    detector.delay = gates.entranceDelay;
    arena.trigger = t;
  }
  return arena;
}

}  // namespace battle::match
