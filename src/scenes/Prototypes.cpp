/*
 * Fills a developer scene with small stand-alone set-ups: cameras, a drivable jouster and its
 * victim, a marked path, shadowed balls, a start banner and a key legend. One builder creates the
 * ground and the scenery, then calls a helper for each set-up, and the helpers join their
 * components through Refs. The scenery comes before the cameras, because the camera swap takes
 * Refs to it. The builder is registered by name and runs when the scene is loaded, making
 * everything anew except the legend, which is kept from one load to the next.
 */
#include "scenes/Prototypes.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "battle/cameras/CameraUtilities.h"
#include "battle/cameras/SnapshotKey.h"
#include "battle/effects/BlobProjector.h"
#include "battle/effects/Debris.h"
#include "battle/effects/Props.h"
#include "battle/physics/Physics2DSimulationManager.h"
#include "battle/prototypes/ArrowLooks.h"
#include "battle/prototypes/BloodScript.h"
#include "battle/prototypes/DriveControl.h"
#include "battle/prototypes/GizmoForPath.h"
#include "battle/prototypes/PathDrawer.h"
#include "battle/prototypes/PrototypeMeshes.h"
#include "battle/prototypes/SceneGizmos.h"
#include "battle/prototypes/SpearHit.h"
#include "battle/weapons/RagdollAttachment.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/helpers/DontDestroyObjectOnLoad.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

using namespace engine::render;
using battle::cameras::SnapshotKey;
using battle::prototypes::Arrow;
using battle::prototypes::ArrowLooks;
using battle::prototypes::Ball;
using battle::prototypes::Box1;
using battle::prototypes::Disc;
using battle::prototypes::SceneGizmos;
using battle::prototypes::Solid;
using engine::physics::Body2D;
using engine::physics::BodyDef2D;
using engine::physics::BodyType;
using engine::physics::Collider2D;
using engine::physics::ColliderDef2D;
using engine::physics::Shape2D;
using engine::scene::Object;
using engine::scene::Ref;
using engine::scene::Scene;

// The ground block, the balls' heights and the ground profile all start from this value, so the
// strip can be raised without the shadows losing it. The jouster and the victim use plain heights
// and would have to be moved by hand.
constexpr float kGroundTop = 0;  // world height of the strip's top

// Only the child "Look" is scaled; the returned object keeps a scale of 1. Things attached to it
// can therefore be placed in world-sized units: a lance at 1.8 on the 1.6 wide jouster really is
// 1.8 away, not 2.88.
Object& Block(Scene& scene, Object* parent, const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  Object& o = scene.Create(name, parent);
  o.transform.localPosition = at;
  Object& look = o.CreateChild("Look");
  look.transform.localScale = size;
  Solid(look, Box1, color).blobShadow = true;
  return o;
}

void BuildCameras(Scene& scene, Object& landscape, Object& bg) {
  Object& rig = scene.Create("CameraRig");
  // The camera hangs on this rig, so moving the rig carries it along. From 5 up and 20 back, the
  // 10 degree tilt lowers the middle of the view by about 3.5, to some 1.5 above the strip at the
  // jousters' lane.
  rig.transform.localPosition = {0, 5, -20};
  Object& cam = scene.Create("Main Camera", &rig);
  cam.tag = "MainCamera";
  cam.transform.localRotation = glm::quat(glm::radians(glm::vec3(10, 0, 0)));
  cam.Add<Camera>().fieldOfView = 55;
  cam.Add<battle::cameras::CameraFitter>();
  cam.Add<battle::cameras::EnableDepthCamera>();
  cam.Add<battle::cameras::CamShakeTest>();
  Object& win = scene.Create("WinCamPoint");
  win.transform.localPosition = {4, 3, -10};
  auto& swap = rig.Add<battle::cameras::CameraSwap>();
  swap.bg = Ref<Object>(&bg);
  swap.landscape = Ref<Object>(&landscape);
  swap.winCam = Ref<Object>(&win);
  // A small view from above in the top right corner, drawn once per press of P.
  Object& snap = scene.Create("SnapshotCamera");
  snap.transform.localPosition = {0, 22, 0};
  snap.transform.localRotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
  auto& top = snap.Add<Camera>();
  // Spans 0.65 to 0.98 across and 0.7 to 0.98 up, which leaves a margin of 2% at the right and at
  // the top.
  top.viewport = {0.65f, 0.7f, 0.33f, 0.28f};
  top.depth = 1;
  top.clear = Camera::Clear::color;
  top.backgroundColor = Rgb(0x1C2541);
  // The camera stays disabled so that it does not draw each frame; the single-frame component
  // below is what the key asks for a picture.
  top.SetEnabled(false);
  auto& once = snap.Add<battle::cameras::SingleFrameRenderer>();
  scene.Create("SnapshotKey").Add<SnapshotKey>().snapshot = Ref<battle::cameras::SingleFrameRenderer>(&once);
}

// A jouster that the arrow keys push along the strip, its lance out in front; up throws confetti.
Object& BuildJousters(Scene& scene) {
  // The body is 1 high and centred at 1, so it starts half a unit above the strip and has to
  // settle on it.
  Object& player = Block(scene, nullptr, "Jouster", {-6, 1, 0}, {1.6f, 1, 1}, Rgb(0x1E88F7));
  auto& body = player.Add<Body2D>(BodyDef2D{.linearDamping = 0.4f, .fixedRotation = true});
  player.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {1.6f, 1}});
  player.Add<battle::effects::ShaderPincher>();
  // Runs from 0.7 to 2.9 ahead of the jouster's centre. The body ends at 0.8, so the two overlap
  // by 0.1 and no gap shows.
  Object& lance = Block(scene, &player, "Lance", {1.8f, 0.3f, 0}, {2.2f, 0.16f, 0.16f}, Rgb(0xFFC425));
  lance.tag = "PlayerSpear";
  lance.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {2.2f, 0.16f}});
  Object& sparks = lance.CreateChild("HitSparks");
  // Half the lance's length of 2.2, which puts the sparks at its tip; change both together.
  sparks.transform.localPosition = {1.1f, 0, 0};
  auto& hit = sparks.Add<ParticleSystem>();
  hit.settings = {
      .speed = {3, 7}, .size = {0.12f, 0.25f}, .startColor = Rgb(0xFFC425), .burst = 20, .loop = false};
  lance.Add<battle::prototypes::SpearHit>().hit = Ref<ParticleSystem>(&hit);
  Object& confetti = player.CreateChild("Confetti");
  confetti.transform.localPosition = {0, 1.5f, 0};
  auto& bits = confetti.Add<ParticleSystem>();
  bits.settings = {
      .speed = {4, 8}, .size = {0.15f, 0.3f}, .startColor = Rgb(0x4CC93F), .spread = 50, .rate = 40};
  bits.playOnStart = true;
  // The confetti system plays on start, so its object is kept off until the drive control wants
  // it.
  confetti.SetActive(false);
  auto& drive = player.Add<battle::prototypes::DriveControl>();
  // This jouster is a single box, so one body stands in for all three that the drive control
  // knows.
  drive.rbRight = drive.rbLeft = drive.seat = Ref<Body2D>(&body);
  drive.confetti = Ref<Object>(&confetti);
  drive.thrust = 25;

  // The victim: seated until a lance reaches it, then speared, with a spill of blood.
  Object& victim = scene.Create("Victim");
  victim.transform.localPosition = {5, 1.2f, 0};
  // Kinematic, so gravity does not pull the victim down and a push does not move it; it hangs at
  // its height without resting on the strip.
  victim.Add<Body2D>(BodyDef2D{.type = BodyType::kinematic});
  // A trigger reports the touch without blocking it, so the lance can pass into the victim.
  victim.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {1.2f, 1.6f}, .trigger = true});
  Object& point = Block(scene, &victim, "EnemyPoint", {-0.8f, 0.3f, 0}, {0.3f, 0.3f, 0.3f}, Rgb(0xF0483E));
  point.tag = "EnemyPoint";
  point.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {0.3f, 0.3f}});
  Object& seated = Block(scene, &victim, "Seated", {0, 0, 0}, {1, 1.4f, 1}, Rgb(0xF0483E));
  Object& speared = Block(scene, &victim, "Speared", {0.3f, -0.5f, 0}, {1.4f, 0.5f, 1}, Rgb(0xB8B4C9));
  // Once speared it rides on the lance, where it was hit.
  speared.Add<battle::weapons::RagdollAttachment>().attachmentTarget = Ref<Object>(&lance);
  // Both poses are built in advance and only one is on at a time; this one waits for the hit.
  speared.SetActive(false);
  Object& blood = victim.CreateChild("Blood");
  auto& spill = blood.Add<ParticleSystem>();
  spill.settings = {.speed = {3, 8},
                    .size = {0.2f, 0.4f},
                    .startColor = {0.93f, 0.13f, 0.2f, 1},
                    .gravity = {0, -14, 0},
                    .spread = 70,
                    .burst = 30,
                    .loop = false};
  auto& script = victim.Add<battle::prototypes::BloodScript>();
  script.blood = Ref<ParticleSystem>(&spill);
  script.victimSeated = Ref<Object>(&seated);
  script.victimSpeared = Ref<Object>(&speared);
  // The seated figure serves twice, as the pose to replace and as the seat.
  script.seat = Ref<Object>(&seated);
  return player;
}

// The jousting lane's path: three anchors marked like the editor marks them, arrows laid along the curve.
void BuildPath(Scene& scene) {
  Object& path = scene.Create("Path");
  // Makes a marked anchor under the path and returns a Ref to it. The path object stays at the
  // origin, so these positions are world positions as well, all at depth 2, behind the jousters'
  // lane at 0.
  const auto anchor = [&scene, &path](const char* name, glm::vec3 at, glm::vec4 color) {
    Object& o = scene.Create(name, &path);
    o.transform.localPosition = at;
    auto& marker = o.Add<battle::prototypes::GizmoForPath>();
    marker.color = color;
    marker.sphereRadius = 0.3f;
    return Ref<Object>(&o);
  };
  auto& drawer = path.Add<battle::prototypes::PathDrawer>();
  drawer.leftAnchor = anchor("LeftAnchor", {-6, 4.5f, 2}, Rgb(0x1E88F7));
  drawer.centerAnchor = anchor("CenterAnchor", {0, 7.5f, 2}, Rgb(0xFFFFFF));
  drawer.rightAnchor = anchor("RightAnchor", {6, 4.5f, 2}, Rgb(0xF0483E));
  // The arrows get a parent of their own, apart from the anchors, so the two kinds of children do
  // not mix.
  drawer.arrowHolder = Ref<Object>(&scene.Create("Arrows", &path));
  drawer.arrowSprite = "icons/arrow-up.svg";
  drawer.arrowCount = 7;
  scene.Create("ArrowLooks").Add<ArrowLooks>().path = Ref<battle::prototypes::PathDrawer>(&drawer);
  scene.Create("Gizmos").Add<SceneGizmos>();
}

// Two balls at different heights, each with its blob shadow on the strip: the higher one's lies farther
// off, larger and fainter.
void BuildShadows(Scene& scene) {
  // The test against 2 tells the two passes apart: 1.2 gives the green ball on the left, 4.5 the
  // violet one on the right.
  for (float height : {1.2f, 4.5f}) {
    Object& ball = scene.Create(height < 2 ? "LowBall" : "HighBall");
    ball.transform.localPosition = {height < 2 ? -1.5f : 1.5f, kGroundTop + height, -2};
    // The renderer's own blob shadow is turned off for ball and disc, as the disc is the shadow
    // here and a second one would spoil the comparison.
    Solid(ball, Ball, height < 2 ? Rgb(0x4CC93F) : Rgb(0x9B5CF6)).blobShadow = false;
    Object& disc = ball.CreateChild("Blob");
    disc.transform.localScale = {0.6f, 0.6f, 1};
    Solid(disc, Disc, {0.1f, 0.12f, 0.2f, 1}, Shading::unlit).blobShadow = false;
    auto& blob = ball.Add<battle::effects::BlobProjector>();
    blob.blobSprite = Ref<Object>(&disc);
    blob.onGroundProfile = true;
  }
  // The strip is flat, so each x gets the same height. The projectors above are set to use this
  // profile, so it must agree with the ground block's top.
  battle::effects::GroundProfile::Of(scene).heightAt = [](float) { return kGroundTop; };
}

// A banner that pops up once at the start and goes when its animation has played.
void BuildBanner(Scene& scene) {
  Object& banner = scene.Create("StartBanner");
  banner.transform.localPosition = {0, 8.5f, 4};
  Object& look = banner.CreateChild("Look");
  look.transform.localScale = {6, 1.2f, 0.3f};
  Solid(look, Box1, Rgb(0xFFC425), Shading::unlit).blobShadow = false;
  engine::anim::Clip clip;
  clip.name = "Pop";
  // Grows from 0.2 past full size to 1.15, settles at 1, holds from 0.5 to 1.4 seconds and shrinks
  // to nothing by 1.6. The two equal keys make the hold. The keys scale the banner, not the look
  // inside it, so they multiply its size: at the peak the 6 wide bar is 6.9 wide.
  clip.Key("scale", 0, glm::vec3(0.2f))
      .Key("scale", 0.3f, glm::vec3(1.15f))
      .Key("scale", 0.5f, glm::vec3(1))
      .Key("scale", 1.4f, glm::vec3(1))
      .Key("scale", 1.6f, glm::vec3(0));
  auto controller = std::make_shared<engine::anim::Controller>(engine::anim::Controller::Single(clip));
  auto& animator = banner.Add<engine::anim::Animator>(controller);
  // The state's name is read from the controller, so renaming the clip cannot part the behaviour
  // from its state. Without this behaviour the banner would stay in the scene, shrunk to nothing.
  animator.AddBehaviour(controller->StartState()->name, std::make_shared<battle::effects::DestroyOnExit>());
}

// The keys of this scene, in a corner that stays across reloads of it.
void BuildLegend() {
  static Ref<Object> legend;
  // The legend outlives a reload, so without this check each load would lay one more card over the
  // last.
  if (legend) return;
  Object& canvas = engine::scene::Engine::Get().Active().Create("PrototypeLegend");
  canvas.Add<engine::ui::Canvas>().sortOrder = 90;
  canvas.Add<core::ui::helpers::DontDestroyObjectOnLoad>();
  Object& card = Place(canvas, "Card", {0, 0}, {640, 300}, {20, 20});
  // Part of the scene shows through the card.
  Backing(card, engine::ui::kit::palette::night, 30, 0).color.a = 0.8f;
  Caption(card, "Keys", "ARROWS DRIVE, UP: CONFETTI\nSPACE: SWING AND SHAKE\nP: VIEW FROM ABOVE", 38,
          {0.5f, 0.5f}, {600, 280});
  legend = Ref<Object>(&canvas);
}

void Build(Scene& scene) {
  scene.Create("Physics2DSimulationManager").Add<battle::physics::Physics2DSimulationManager>();
  Environment& env = Environment::Of(scene);
  env.skyTop = glm::vec3(Rgb(0x3D8EF0));
  env.skyHorizon = glm::vec3(Rgb(0xCFEFFF));
  // Fog in the horizon's colour lets distant things fade into the sky instead of ending at a
  // visible edge; the backdrop has that colour too.
  env.fogColor = env.skyHorizon;
  // The block is 1 high and placed by its centre, so half a unit down brings its top to
  // kGroundTop.
  Object& ground = Block(scene, nullptr, "Ground", {0, kGroundTop - 0.5f, 0}, {40, 1, 8}, Rgb(0x7BD86A));
  ground.tag = "Ground";
  ground.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {40, 1}});
  // Its top lies at -2, below the strip, and its front at depth 24, well behind the strip's far
  // edge at 4.
  Object& landscape = Block(scene, nullptr, "Landscape", {0, -5, 26}, {60, 6, 4}, Rgb(0x8EDB6E));
  Object& bg = Block(scene, nullptr, "Backdrop", {0, 12, 40}, {80, 24, 1}, Rgb(0xCFEFFF));
  BuildCameras(scene, landscape, bg);
  BuildJousters(scene);
  BuildPath(scene);
  BuildShadows(scene);
  BuildBanner(scene);
  BuildLegend();
}

}  // namespace

void RegisterPrototypes() { engine::scene::Engine::Get().RegisterScene("Prototypes", Build); }

}  // namespace scenes
