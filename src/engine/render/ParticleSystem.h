#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::render {

struct Particle {
  glm::vec3 position{0};  // world units, world space
  glm::vec3 velocity{0};  // units per second
  float age = 0;          // seconds since birth
  float lifetime = 1;     // seconds; the particle dies when age reaches it
  float startSize = 1;    // multiplied by the size over life
  glm::vec4 tint{1};      // multiplies the colour over life
};

struct ParticleSettings {
  glm::vec2 lifetime{0.6f, 1.0f};  // seconds, min and max
  glm::vec2 speed{3, 6};           // units per second, min and max
  glm::vec2 size{0.3f, 0.5f};      // start size, min and max
  float endSize = 0;               // fraction of the start size at death
  glm::vec4 startColor{1};
  glm::vec4 endColor{1, 1, 1, 0};
  glm::vec3 gravity{0, -9.81f, 0};  // units per second squared
  float drag = 0;                   // fraction of the speed lost per second
  float spread = 180;               // degrees around the object's up; 180 is every direction
  float rate = 0;                   // particles per second while playing
  int burst = 0;                    // particles emitted at once by Play
  int maxParticles = 500;
  bool loop = true;       // keeps emitting at rate; otherwise stops after one burst
  bool additive = false;  // glows: adds to what is behind
};

// Emits round soft particles from its object's position, on game time. The live particles can be read
// and changed between frames (a magnet pulling sparks, a splash that follows the water).
class ParticleSystem : public scene::Comp<ParticleSystem> {
 public:
  ParticleSettings settings;
  bool playOnStart = false;

  void Start() override;
  void Update(float dt) override;

  void Play();  // starts emitting at rate and emits the burst
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Advances every particle by dt (called by Update).
  void Simulate(float dt);

  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::vector<Particle>& Particles() { return particles_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  // The size and colour of a particle now, after the over-life curves.
  float SizeOf(const Particle& p) const;
  glm::vec4 ColorOf(const Particle& p) const;

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float owed_ = 0;  // fractional particles carried to the next frame
};

}  // namespace engine::render
