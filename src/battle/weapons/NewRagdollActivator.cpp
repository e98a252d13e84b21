/*
 * Swaps a rider's active character for a ragdoll copy fixed by its spine to a kinematic point,
 * then moves the hat across. ActivateNewRagdoll runs the steps in order: ready the point, hide the
 * character, clone and dress the copy, join the spine, zero the speeds, move the hat. A step that
 * finds nothing logs a warning and ends the run there, and what was done before it stays done.
 */
#include "battle/weapons/NewRagdollActivator.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/carts/RagdollBone.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/FixedJoint3D.h"

namespace battle::weapons {

using engine::base::Log;
using engine::physics::Body3D;
using engine::scene::Object;

namespace {

// The point a ragdoll hangs from: kinematic, so it follows the weapon and nothing pushes it.
Body3D& HangingPoint(Object& stickPoint) {
  // A body already on the point is reused, so several ragdolls can hang from one point.
  if (auto* body = stickPoint.Get<Body3D>()) {
    body->SetType(engine::physics::BodyType::kinematic);
    return *body;
  }
  return stickPoint.Add<Body3D>(engine::physics::BodyDef3D{.type = engine::physics::BodyType::kinematic,
                                                           .shape = engine::physics::Shape3D::sphere,
                                                           .radius = 0.02f});
}

// Copies made over the process, for the test tools' read-out.
int& MadeCount() {
  static int made = 0;
  // Made on the first call and never deleted, so the handle outlives the scenes.
  static auto& watch = *new engine::base::Watch::Handle(
      engine::base::Watch::Number("ragdoll.made", [] { return static_cast<double>(made); }));
  (void)watch;
  return made;
}

}  // namespace

void NewRagdollActivator::Awake() { MadeCount(); }  // the read-out exists from the first rider on

Object* NewRagdollActivator::FindDeepChild(Object& parent, std::string_view childName) {
  for (auto& child : parent.children()) {
    if (child->name == childName) return child.get();
    if (Object* found = FindDeepChild(*child, childName)) return found;
  }
  return nullptr;
}

Object* NewRagdollActivator::ActiveCharacter() const {
  for (auto& child : object().children())
    if (child->activeSelf() && !child->IsDestroyed()) return child.get();
  return nullptr;
}

void NewRagdollActivator::ActivateNewRagdoll(Object* stickPoint) {
  if (!stickPoint) return Log::Warning("[NewRagdollActivator] StickPoint is null.");
  Body3D& point = HangingPoint(*stickPoint);
  Object* character = ActiveCharacter();
  if (!character) return Log::Warning("[NewRagdollActivator] No active character found.");
  // Hidden before the copy is made; MakeCopy and MoveHat still read the hidden character's name,
  // pose, scale and bones.
  character->SetActive(false);
  if (!imposterPrefab) return Log::Warning("[NewRagdollActivator] Imposter prefab is not set!");
  Object* copy = MakeCopy(*character, *stickPoint);
  if (!copy) return;
  Object* spine = FindDeepChild(*copy, kSpine);
  if (!spine) return Log::Warning("[NewRagdollActivator] Spine bone 'basic_rig_Spine1' not found!");
  spine->Add<engine::physics::FixedJoint3D>(engine::scene::Ref<Body3D>(&point));
  // Every 3D body of the copy starts at rest, so it sags from the held spine instead of flying
  // off.
  for (auto* body : copy->GetAllInChildren<Body3D>()) {
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
  MoveHat(*character, *copy);
}

// The copy's matching character, shown in the rider's look; null (with the warning) when none matches.
Object* NewRagdollActivator::MakeCopy(Object& character, Object& stickPoint) {
  // The adjustment is multiplied on the right, so it turns about the character's own y axis before
  // the character's rotation applies.
  const glm::quat turn =
      character.transform.Rotation() * glm::angleAxis(glm::radians(rotationAdjustment), glm::vec3(0, 1, 0));
  Object& copy = imposterPrefab->Clone();
  copy.transform.SetPosition(stickPoint.transform.Position());
  copy.transform.SetRotation(turn);
  // A mirrored rider has a negative scale; the absolute value keeps the size and drops the
  // mirroring, so (-2, 2, 2) becomes (2, 2, 2).
  copy.transform.localScale =
      glm::abs(character.transform.LossyScale());  // a big boss's rider: a big ragdoll
  Object* match = nullptr;
  for (auto& child : copy.children()) {
    const bool same = child->name == character.name;
    child->SetActive(same);
    if (same) match = child.get();
  }
  if (match) carts::RagdollBone::DressLike(character, *match);
  // Activated last, once the pose, scale, character and look are set.
  copy.SetActive(true);
  ++MadeCount();
  if (!match)
    Log::Warning("[NewRagdollActivator] Active character in imposter not found with name: {}",
                 character.name);
  return match ? &copy : nullptr;
}

void NewRagdollActivator::MoveHat(Object& character, Object& copy) {
  Object* head = FindDeepChild(character, kHead);
  if (!head) return Log::Warning("[NewRagdollActivator] Original head bone 'basic_rig Head' not found!");
  if (head->children().empty())
    return Log::Warning("[NewRagdollActivator] No hat object found inside the original head bone!");
  // The head bone's first child counts as the hat, whatever its name, so the order of the children
  // matters.
  Object& hat = *head->children().front();
  Object* copyHead = FindDeepChild(copy, kHead);
  if (!copyHead) return Log::Warning("[NewRagdollActivator] Imposter head bone 'basic_rig Head' not found!");
  hat.SetParent(copyHead, false);
  // Set only after the hat has moved; a run that stops earlier leaves the previous head here.
  LastActivatedHead = engine::scene::Ref<Object>(copyHead);
}

}  // namespace battle::weapons
