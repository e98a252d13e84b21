#pragma once

namespace engine::scene {
class Scene;
}

namespace scenes {

// The inactivity screen (an overlay with the rectangle ad in its middle and a close button below it) and
// the native-ad square, each with its controller.
void BuildIdleScreen(engine::scene::Scene& scene);

}  // namespace scenes
