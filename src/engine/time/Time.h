#pragma once

namespace engine::time {

// Frame timing, advanced once a frame by the engine loop. Game time follows timeScale; real time does not.
struct Time {
  static constexpr float kMaxFrame = 1.0f / 3.0f;  // a pause never becomes an endless physics catch-up

  float deltaTime = 0;          // game seconds of this frame (clamped, scaled)
  float unscaledDeltaTime = 0;  // real seconds of this frame (clamped)
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double time = 0;      // game seconds since start
  double realtime = 0;  // real seconds since start
  long long frameCount = 0;

  void Advance(float realSeconds);
};

// The running engine's frame time; one per process.
Time& Frame();

}  // namespace engine::time
