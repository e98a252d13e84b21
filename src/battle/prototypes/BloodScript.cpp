/*
 * Plays the blood and swaps the riders when a spear enters; each reference is tested alone, so a
 * missing one does not stop the other effects.
 */
#include "battle/prototypes/BloodScript.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"

namespace battle::prototypes {

void BloodScript::OnTriggerEnter2D(engine::physics::Collider2D& other) {
  if (other.object().tag != "PlayerSpear") return;
  engine::base::Log::Info("enemy player speared");
  if (blood) blood->Play();
  if (victimSeated) victimSeated->SetActive(false);
  if (victimSpeared) victimSpeared->SetActive(true);
}

}  // namespace battle::prototypes
