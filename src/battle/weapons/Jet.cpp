/*
 * Button events for the Jet type switch the flames, the shown object and the engine sound together
 * and set isActive, which Update reads each frame to decide whether to push.
 */
#include "battle/weapons/Jet.h"

#include "battle/carts/Flags.h"
#include "battle/weapons/ActivePart.h"
#include "battle/weapons/CannonLauncherScript.h"
#include "engine/physics/Body2D.h"

namespace battle::weapons {

void Jet::Start() {
  rb = object().Get<engine::physics::Body2D>();
  BindActivePart(*this, CartPartType::Jet, "Jet found, button activated!");
}

void Jet::OnButtonDown(CartPartType type) {
  if (type != CartPartType::Jet) return;
  for (auto& p : particles)
    if (auto* ps = p.Get()) ps->Play();
  if (auto* o = jetObject.Get()) o->SetActive(true);
  isActive = true;
  carts::PlaySound("jetengine");
}

void Jet::OnButtonUp(CartPartType type) {
  if (type != CartPartType::Jet) return;
  for (auto& p : particles)
    if (auto* ps = p.Get()) ps->Stop();
  if (auto* o = jetObject.Get()) o->SetActive(false);
  isActive = false;
  carts::StopSound("jetengine");
}

void Jet::Update(float /*dt*/) {
  if (!isActive) return;
  // The body is looked up once in Start; without one the jet still shows its flames but pushes
  // nothing.
  if (auto* body = rb.Get()) body->AddForce(power * RightOf(object()));
}

}  // namespace battle::weapons
