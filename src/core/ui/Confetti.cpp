#include "core/ui/Confetti.h"

#include "core/ui/ScreenParts.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"

namespace core::ui {

namespace {

using namespace parts;

namespace pal = engine::ui::kit::palette;

struct ConfettiBit : engine::scene::Comp<ConfettiBit> {
  glm::vec2 velocity{0};  // design units a second
  float age = 0;          // seconds
  void Update(float dt) override {
    auto* rect = object().Get<engine::ui::Rect>();
    if (!rect) return;
    age += dt;
    velocity.y += 1800 * dt;
    rect->position += velocity * dt;
    if (age > 1.6f) object().Destroy();
  }
};

}  // namespace

void Confetti(engine::scene::Object& layer, glm::vec2 at) {
  auto& random = engine::base::Random::Cosmetic();
  const engine::ui::Color colors[] = {pal::ink, pal::enemy, pal::go, pal::coin, pal::video};
  for (int i = 0; i < 36; ++i) {
    engine::scene::Object& bit = Place(layer, "Confetti", {0, 0}, {26, 40}, at);
    bit.Get<engine::ui::Rect>()->overlay = true;  // flies over whatever it passes
    // One white picture tinted per bit: a burst then draws in one call, where rounded shapes that
    // overlap would cost calls by the bit.
    auto& picture = Picture(bit, "icons/confetti.svg");
    picture.color = colors[i % 5];
    picture.preserveAspect = false;
    picture.rotation = random.Range(-60.0f, 60.0f);
    bit.Add<ConfettiBit>().velocity = {random.Range(-900.0f, 900.0f), random.Range(-1500.0f, -500.0f)};
  }
}

}  // namespace core::ui
