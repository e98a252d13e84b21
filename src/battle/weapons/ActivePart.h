#pragma once
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/ActivateButton.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

// Subscribes a part of the player's cart (a Jet or a Propeller) to every fight button of its type, shows
// those buttons, and releases the part when the fight ends. An enemy's part listens to no button.
template <class Part>
void BindActivePart(Part& part, CartPartType type, const char* found) {
  const auto* piece = part.object().template Get<carts::Piece>();
  if (piece && !piece->isPlayer) return;
  for (auto* button : part.scene().template FindComponents<ActivateButton>(true)) {
    if (button->type != type) continue;
    part.Listen(button->OnDown, [&part](CartPartType t) { part.OnButtonDown(t); });
    part.Listen(button->OnUp, [&part](CartPartType t) { part.OnButtonUp(t); });
    button->object().SetActive(true);
    engine::base::Log::Info("{}", found);
  }
  part.Listen(carts::FightContext::Of(part.scene()).fightEnded, [&part, type] { part.OnButtonUp(type); });
}

}  // namespace battle::weapons
