#pragma once
#include "engine/scene/Scene.h"

namespace battle::match {
class BattleTimer;
}

namespace scenes {

// The battle-timer object with its two closing walls (hidden until a fight arms it), and the countdown
// and sudden-death captions of both designs on a canvas of their own, all registered in the scene's
// Sprint1Container.
battle::match::BattleTimer& BuildBattleTimer(engine::scene::Scene& scene);

}  // namespace scenes
