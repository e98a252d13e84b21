#pragma once
#include <glm/vec2.hpp>

namespace engine::scene {
class Object;
}

namespace core::ui {

// Paper bits that burst from `at` (design units from the layer's top left) and fall out of sight; each
// bit destroys itself after 1.6 s.
void Confetti(engine::scene::Object& layer, glm::vec2 at);

}  // namespace core::ui
