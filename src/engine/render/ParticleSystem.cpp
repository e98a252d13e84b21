#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace engine::render {

namespace {

// A uniform direction within a cone of half-angle spreadDeg around up.
glm::vec3 ConeDirection(float spreadDeg, glm::vec3 up, base::Random& random) {
  const float cosMax = std::cos(glm::radians(std::clamp(spreadDeg, 0.0f, 180.0f)));
  const float z = random.Range(cosMax, 1.0f);
  const float phi = random.Range(0.0f, 2 * glm::pi<float>());
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  const glm::vec3 local(r * std::cos(phi), z, r * std::sin(phi));
  const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), up);
  const float angle = std::acos(std::clamp(up.y, -1.0f, 1.0f));
  if (glm::length(axis) < 1e-5f) return up.y < 0 ? -local : local;
  return glm::mat3(glm::rotate(glm::mat4(1), angle, glm::normalize(axis))) * local;
}

}  // namespace

void ParticleSystem::Start() {
  if (playOnStart) Play();
}

void ParticleSystem::Update(float dt) {
  if (playing_ && settings.rate > 0) {
    owed_ += settings.rate * dt;
    const int whole = static_cast<int>(owed_);
    owed_ -= whole;
    Emit(whole);
  }
  if (playing_ && !settings.loop) playing_ = false;
  Simulate(dt);
}

void ParticleSystem::Play() {
  playing_ = true;
  owed_ = 0;
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  base::Random& random = base::Random::Cosmetic();
  const glm::vec3 origin = transform().Position();
  const glm::vec3 up = glm::normalize(transform().Up());
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Particle p;
    p.position = origin;
    p.velocity =
        ConeDirection(settings.spread, up, random) * random.Range(settings.speed.x, settings.speed.y);
    p.lifetime = std::max(1e-3f, random.Range(settings.lifetime.x, settings.lifetime.y));
    p.startSize = random.Range(settings.size.x, settings.size.y);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  const float keep = std::max(0.0f, 1 - settings.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + settings.gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return p.startSize * (1 + (settings.endSize - 1) * t);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return p.tint * glm::mix(settings.startColor, settings.endColor, t);
}

}  // namespace engine::render
