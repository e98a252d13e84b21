#pragma once

namespace engine::physics {

// static_: never moves; kinematic: moved by its velocity only, pushes dynamic bodies and ignores forces;
// dynamic: fully simulated.
enum class BodyType { dynamic, kinematic, static_ };

}  // namespace engine::physics
