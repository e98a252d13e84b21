#pragma once

namespace engine::scene {
class Scene;
}

namespace scenes {

// The card that tells the player, once a run, that progress cannot be saved (a full or read-only
// disk). The store keeps trying; the card only speaks.
void BindSaveNotice(engine::scene::Scene& scene);

}  // namespace scenes
