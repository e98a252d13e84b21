#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// On a rider's model, whose direct children are its character models (one active). When a weapon kills
// the rider, the character is swapped for a ragdoll copy (the imposter) whose spine is held at the point
// struck, so the body hangs from the weapon under 3D physics; the hat moves to the copy's head.
class NewRagdollActivator : public engine::scene::Comp<NewRagdollActivator> {
 public:
  static constexpr const char* kSpine = "basic_rig_Spine1";
  static constexpr const char* kHead = "basic_rig Head";

  engine::scene::Ref<engine::scene::Object> imposterPrefab;  // an inactive template
  float rotationAdjustment = 90;                             // degrees about the character's y

  // The head bone of the copy made last, for the emoji bubble; empty once its scene is gone.
  static inline engine::scene::Ref<engine::scene::Object> LastActivatedHead;

  void Awake() override;
  void ActivateNewRagdoll(engine::scene::Object* stickPoint);
  // Depth first by name among the descendants; null when none matches.
  static engine::scene::Object* FindDeepChild(engine::scene::Object& parent, std::string_view childName);

  template <class V>
  void Describe(V& v) {
    v("imposterPrefab", imposterPrefab);
    v("rotationAdjustment", rotationAdjustment);
  }

 private:
  engine::scene::Object* ActiveCharacter() const;
  engine::scene::Object* MakeCopy(engine::scene::Object& character, engine::scene::Object& stickPoint);
  void MoveHat(engine::scene::Object& character, engine::scene::Object& copyCharacter);
};

}  // namespace battle::weapons
