/*
 * Mirrors a particle system into child objects with a Rect and an Image. Each Update steps the
 * system by hand, grows the pool of dots to the particle count, then copies place, size and colour
 * to the live dots and hides the rest.
 */
#include "engine/ui/ParticleImages.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void ParticleImages::Awake() {
  if (auto* system = object().Get<render::ParticleSystem>()) system->SetEnabled(false);
}

void ParticleImages::Update(float dt) {
  auto* system = object().Get<render::ParticleSystem>();
  if (!system) return;
  // Switches the system off again if something enabled it since Awake, before it is stepped here.
  if (system->enabled()) system->SetEnabled(false);
  system->Update(dt);
  const auto& particles = system->Particles();
  const glm::vec3 origin = transform().Position();
  // The pool never shrinks; surplus dots are deactivated below and reused.
  while (dots_.size() < particles.size()) {
    scene::Object& dot = object().CreateChild("Particle" + std::to_string(dots_.size()));
    dot.Add<Rect>().overlay = true;  // a spark flies over whatever it passes
    dot.Add<Image>().raycastTarget = false;
    dots_.emplace_back(&dot);
  }
  for (size_t i = 0; i < dots_.size(); ++i) {
    scene::Object* dot = dots_[i].Get();
    if (!dot) continue;
    const bool live = i < particles.size();
    if (dot->activeSelf() != live) dot->SetActive(live);
    if (!live) continue;
    const render::Particle& p = particles[i];
    const float size = system->SizeOf(p);
    auto* rect = dot->Get<Rect>();
    const glm::vec3 at = p.position - origin;
    // World y points up and interface y down, so a particle 10 above the origin gets y = -10.
    rect->At({0.5f, 0.5f}, glm::vec2(size), {at.x, -at.y});
    auto* image = dot->Get<Image>();
    image->color = system->ColorOf(p);
    // A radius of half the side turns the square into a circle.
    image->cornerRadius = size / 2;
  }
}

}  // namespace engine::ui
