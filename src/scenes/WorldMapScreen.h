#pragma once

namespace engine::scene {
class Object;
class Scene;
}  // namespace engine::scene

namespace scenes {

// The world map: countries as raised blobs on a sea, each with its path and its framing camera, far off
// the arena with a rig of its own; its banner (flag, country, continent, progress) and country names go
// on the shared map layer.
void BuildWorldMap(engine::scene::Scene& scene, engine::scene::Object& mapLayer);

}  // namespace scenes
