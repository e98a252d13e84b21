#include "engine/ui/ParticleImages.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void ParticleImages::LateUpdate(float) {
  auto* system = object().Get<render::ParticleSystem>();
  if (!system) return;
  system->drawnByInterface = true;
  const auto& particles = system->Particles();
  const glm::vec3 origin = system->transform().Position();
  while (dots_.size() < particles.size()) {
    scene::Object& dot = object().CreateChild("Particle" + std::to_string(dots_.size()));
    auto& rect = dot.Add<Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    auto& image = dot.Add<Image>();
    image.raycastTarget = false;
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
    const glm::vec4 c = system->ColorOf(p);
    if (auto* rect = dot->Get<Rect>()) {
      rect->position = {p.position.x - origin.x, origin.y - p.position.y};
      rect->size = glm::vec2(size);
    }
    if (auto* image = dot->Get<Image>()) {
      image->color = c;
      image->cornerRadius = size / 2;
    }
  }
}

}  // namespace engine::ui
