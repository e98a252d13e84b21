/*
 * Assembles the rider and ragdoll templates of a scene from meshes, bodies and joints, each on
 * first request, and returns the same object afterwards. Plain and Ragdolling both start from
 * BuildModel, and Ragdolling also calls Imposter for the ragdoll its activator refers to. All of
 * them hang under Holder's inactive root. The rider model and the ragdoll take the names of spine
 * and head from the same activator constants, so the two agree on them.
 */
#include "battle/carts/RiderModels.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/carts/CartBuilder.h"
#include "battle/carts/RagdollBone.h"
#include "battle/carts/SkinLook.h"
#include "battle/weapons/NewRagdollActivator.h"
#include "battle/weapons/RagdollActivator.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/ConeTwistJoint3D.h"
#include "engine/physics/HingeJoint3D.h"
#include "engine/render/MeshRenderer.h"

namespace battle::carts {

namespace {

using engine::physics::Body3D;
using engine::physics::BodyDef3D;
using engine::physics::Shape3D;
using engine::render::MeshRenderer;
using engine::scene::Object;
using Weapons = battle::weapons::NewRagdollActivator;

constexpr float kHipsToSpine = 0.55f;  // the torso's centre above the rider's feet

// One bone of the ragdoll. The torso has to be the first row of the table: Imposter joins each
// later bone to the torso built by then, and a bone listed ahead of it would get no joint.
struct BoneDef {
  RiderBone bone;
  const char* name;
  BodyDef3D body;
  // An arm's 0.17 lies above its centre, at the shoulder end, and the head's -0.15 below its
  // centre, at the neck. The torso's is not read.
  glm::vec3 anchor;  // the joint, in the bone's frame
};

// Slimmer than the look, so that arms and legs do not touch at rest.
const BoneDef kBones[] = {
    {RiderBone::torso,
     Weapons::kSpine,
     {.shape = Shape3D::capsule, .radius = 0.17f, .height = 0.5f, .mass = 3},
     {}},
    {RiderBone::head, Weapons::kHead, {.shape = Shape3D::sphere, .radius = 0.18f, .mass = 1}, {0, -0.15f, 0}},
    {RiderBone::armLeft,
     "basic_rig LeftArm",
     {.shape = Shape3D::capsule, .radius = 0.04f, .height = 0.3f, .mass = 0.5f},
     {0, 0.17f, 0}},
    {RiderBone::armRight,
     "basic_rig RightArm",
     {.shape = Shape3D::capsule, .radius = 0.04f, .height = 0.3f, .mass = 0.5f},
     {0, 0.17f, 0}},
    {RiderBone::legLeft,
     "basic_rig LeftUpLeg",
     {.shape = Shape3D::capsule, .radius = 0.05f, .height = 0.36f, .mass = 1},
     {0, 0.16f, 0}},
    {RiderBone::legRight,
     "basic_rig RightUpLeg",
     {.shape = Shape3D::capsule, .radius = 0.05f, .height = 0.36f, .mass = 1},
     {0, 0.16f, 0}},
};

// Places a bone by its pose, whose angle is in degrees about the z axis; `base` shifts the
// position only.
void Pose(Object& o, RiderBone bone, glm::vec3 base = glm::vec3(0)) {
  const SkinLook::BonePose pose = SkinLook::PoseOf(bone);
  o.transform.localPosition = pose.position + base;
  o.transform.localRotation = glm::angleAxis(glm::radians(pose.angle), glm::vec3(0, 0, 1));
}

// Neck and shoulders swing every way; hips swing forth and back only.
void Joint(Object& o, const BoneDef& def, Body3D& torso) {
  using engine::scene::Ref;
  switch (def.bone) {
    case RiderBone::head: {
      auto& j = o.Add<engine::physics::ConeTwistJoint3D>(Ref<Body3D>(&torso));
      j.anchor = def.anchor;
      j.swing = 35;
      j.twist = 25;
      break;
    }
    case RiderBone::armLeft:
    case RiderBone::armRight: {
      auto& j = o.Add<engine::physics::ConeTwistJoint3D>(Ref<Body3D>(&torso));
      j.anchor = def.anchor;
      j.swing = 80;
      j.twist = 30;
      break;
    }
    case RiderBone::legLeft:
    case RiderBone::legRight: {
      auto& j = o.Add<engine::physics::HingeJoint3D>(Ref<Body3D>(&torso));
      j.anchor = def.anchor;
      // A turn about x moves the leg within the y-z plane, up to 75 degrees to either side of
      // rest.
      j.axis = {1, 0, 0};
      j.lower = -75;
      j.upper = 75;
      break;
    }
    // The torso is what the others hang from and has no joint of its own.
    default: break;
  }
}

}  // namespace

Object& RiderModels::Holder() {
  if (!holder_) {
    Object& o = scene_.Create("RiderTemplates");
    o.SetActive(false);
    holder_ = engine::scene::Ref<Object>(&o);
  }
  return *holder_;
}

Object& RiderModels::BuildModel(const char* name) {
  Object& model = Holder().CreateChild(name);
  // Inactive in its own right as well as through the holder, so switching the holder on would not
  // show it.
  model.SetActive(false);
  Object& rider = model.CreateChild("Rider");
  auto& look = rider.Add<MeshRenderer>(SkinLook::Character(0, false), engine::render::Material{});
  look.blobShadow = false;
  rider.Add<engine::anim::Animator>(engine::anim::Controller::Load(kRiderAnimations));
  Object& spine = rider.CreateChild(Weapons::kSpine);
  spine.transform.localPosition = SkinLook::PoseOf(RiderBone::torso).position;
  Object& head = spine.CreateChild(Weapons::kHead);
  // Poses are measured from the rider, but the head is a child of the spine, so the spine's
  // position is taken off: a spine at height 0.55 and a head at 1.0 give 0.45.
  head.transform.localPosition = SkinLook::PoseOf(RiderBone::head).position - spine.transform.localPosition;
  Object& hat = head.CreateChild("Hat");
  // The same step down the chain: the top of the head measured from the head's centre.
  hat.transform.localPosition = {0, SkinLook::kHeadTop - SkinLook::kHeadY, 0};
  hat.Add<MeshRenderer>(SkinLook::Hat(0, false), engine::render::Material{}).blobShadow = false;
  return model;
}

Object& RiderModels::Plain() {
  if (!plain_) plain_ = engine::scene::Ref<Object>(&BuildModel("RiderModel"));
  return *plain_;
}

Object& RiderModels::Ragdolling() {
  if (ragdolling_) return *ragdolling_;
  Object& model = BuildModel("RiderModel");
  // Builds the ragdoll if it does not exist yet. It hangs beside this model under the holder, not
  // inside it, and the activator keeps only a reference.
  model.Add<weapons::NewRagdollActivator>().imposterPrefab = engine::scene::Ref<Object>(&Imposter());
  model.Add<weapons::RagdollActivator>();
  // Kinematic while it rides, so debris and a ragdoll bump off it; the testers' older ragdoll looses it.
  Object& rider = *model.Find("Rider");
  // The offset of 0.55 is half the height of 1.1, which centres the capsule above the rider's
  // feet.
  rider.Add<Body3D>(BodyDef3D{.type = engine::physics::BodyType::kinematic,
                              .shape = Shape3D::capsule,
                              .radius = 0.2f,
                              .height = 1.1f,
                              .offset = {0, 0.55f, 0}});
  ragdolling_ = engine::scene::Ref<Object>(&model);
  return model;
}

Object& RiderModels::Imposter() {
  if (imposter_) return *imposter_;
  Object& root = Holder().CreateChild("RiderRagdoll");
  root.SetActive(false);
  Object& character = root.CreateChild("Rider");
  // The bones are posed from the feet, so lowering them all by 0.55 brings a torso at that height
  // onto the root's origin, the point the ragdoll hangs from.
  character.transform.localPosition = {0, -kHipsToSpine, 0};
  Body3D* torso = nullptr;
  for (const BoneDef& def : kBones) {
    // The bones are siblings, not nested, so no bone's transform carries another and only the
    // joints hold the body together.
    Object& o = character.CreateChild(def.name);
    Pose(o, def.bone);
    o.Add<MeshRenderer>(SkinLook::CharacterBone(0, false, def.bone), engine::render::Material{});
    // Marks the part for RagdollBone::DressLike, which replaces the mesh of skin 0 given here with
    // the rider's own.
    o.Add<RagdollBone>().bone = def.bone;
    // A copy, as the table is constant; the damping is the same for every bone.
    BodyDef3D body = def.body;
    body.linearDamping = 0.1f;
    body.angularDamping = 0.4f;
    auto& b = o.Add<Body3D>(body);
    if (def.bone == RiderBone::torso)
      torso = &b;
    else if (torso)
      Joint(o, def, *torso);
  }
  imposter_ = engine::scene::Ref<Object>(&root);
  return root;
}

}  // namespace battle::carts
