/*
 * Clones icon templates and moves the copies across the interface, destroying them on arrival.
 * Coins of a burst are moved frame by frame in routines, while the single coin and the swords are
 * handed to tweens. Targets are known as boxes in interface space, so they are first converted
 * into positions relative to the moving icon's parent. Both clones and targets can vanish in
 * mid-flight, which is why the flights hold Ref handles and test them again after waits.
 */
#include "meta/widgets/RewardFlights.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Transforms.h"
#include "engine/ui/Rect.h"

namespace meta::widgets {

using engine::scene::NextFrame;
using engine::scene::Object;
using engine::scene::Ref;
using engine::scene::Routine;
using engine::scene::Seconds;
using engine::ui::Rect;

// Subtracts the anchor's place in interface space from the point. A parent at (100, 50) sized 400
// by 200 with anchor (0.5, 0.5) has its anchor at (300, 150), so the point (350, 100) becomes (50,
// -50).
glm::vec2 PositionAt(const Rect& rect, glm::vec2 parentMin, glm::vec2 parentSize, glm::vec2 point) {
  return point - (parentMin + rect.anchorMin * parentSize);
}

namespace {

// The box of `object`'s parent as the last layout left it.
engine::ui::Box ParentBox(const Object& object) {
  const Object* parent = object.parent();
  const Rect* r = parent ? parent->Get<Rect>() : nullptr;
  // Without a parent Rect the result is a default box.
  return r ? r->box() : engine::ui::Box{};
}

}  // namespace

void CoinAnimScript::Awake() {
  Instance = Ref<CoinAnimScript>(this);
  // The first child serves as the template for PlayAnim, so it has to stay first; hiding it leaves
  // just the clones visible.
  if (!object().children().empty()) object().children().front()->SetActive(false);
}

// Routines receive no dt of their own, so Fly adds up this stored value to measure time.
void CoinAnimScript::Update(float dt) { lastDt_ = dt; }

std::vector<glm::vec2> CoinAnimScript::Directions(int coinCount) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < coinCount; ++i) {
    // Four coins give 0, 90, 180 and 270 degrees. A count of zero or less skips the loop, so there
    // is no division by zero.
    const float a = glm::radians(360.0f / static_cast<float>(coinCount) * static_cast<float>(i));
    out.push_back({std::cos(a), std::sin(a)});
  }
  return out;
}

void CoinAnimScript::PlayAnim(int coinCount, glm::vec2 startPos) {
  if (object().children().empty() || coinCount <= 0) return;
  const Object& coinTemplate = *object().children().front();
  for (glm::vec2 direction : Directions(coinCount)) {
    Object& coin = coinTemplate.Clone(&object());
    // Placed before the flight starts, because Fly measures its spread target from the current
    // position.
    if (auto* r = coin.Get<Rect>()) r->position = startPos;
    StartRoutine(Fly(Ref<Object>(&coin), direction));
  }
}

// Interface space runs y downward, so +y of a direction goes up the screen.
Routine CoinAnimScript::Fly(Ref<Object> coin, glm::vec2 direction) {
  if (!coin) co_return;
  coins.push_back(coin);
  coin->SetActive(true);
  auto& random = engine::base::Random::Cosmetic();
  const float distance = static_cast<float>(random.Range(100, 500));
  const float spreadTime = random.Range(0.5f, 0.9f);
  auto* rect = coin->Get<Rect>();
  const glm::vec2 target = rect->position + glm::vec2(direction.x, -direction.y) * distance;
  // The test of `coin` comes right after each wait and before `rect` is touched, since `rect` is a
  // plain pointer into the coin and dies with it.
  for (float t = 0; t < spreadTime && coin; t += lastDt_) {
    // Covers a tenth of the remaining way each frame: from 100 units away, 90 remain after one
    // frame and 81 after two. The coin slows down as it nears the target and need not reach it
    // before the time is up.
    rect->position += (target - rect->position) * 0.1f;
    co_await NextFrame{};
  }
  if (coin && endPos) {
    const glm::vec2 from = rect->position;
    // Taken relative to the top left corner of the burst object's box, and read once, so a counter
    // that moves later is not followed.
    const glm::vec2 to = endPos->box().Center() - object().Get<Rect>()->box().min;
    for (float t = 0; t < 0.5f && coin; t += lastDt_) {
      // The clamp keeps the curve's input within 0 to 1. With the default curve, half the time
      // covers a quarter of the way.
      rect->position = from + (to - from) * curve(std::clamp(t / 0.5f, 0.0f, 1.0f));
      co_await NextFrame{};
    }
  }
  std::erase(coins, coin);
  if (coin) coin->Destroy();
}

void FlyCoin::Start() {
  auto* rect = object().Get<Rect>();
  auto* parent = parentTransform.Get();
  if (!rect || !parent) return;
  const glm::vec2 size = parent->box().Size();
  // The width sets the reach on both axes: a parent 300 wide allows up to 100 units each way.
  const float reach = size.x / 3;
  auto& random = engine::base::Random::Cosmetic();
  const glm::vec2 hop = rect->position + glm::vec2(random.Range(-reach, reach), random.Range(-reach, reach));
  const engine::ui::Box around = ParentBox(object());
  const glm::vec2 corner =
      PositionAt(*rect, around.min, around.Size(), {parent->box().max.x, parent->box().min.y});
  auto get = [r = Ref<Rect>(rect)] { return r ? r->position : glm::vec2(0); };
  auto set = [r = Ref<Rect>(rect)](glm::vec2 p) {
    if (r) r->position = p;
  };
  // The dive is created in the hop's completion, so the two never write the position at the same
  // time. outBack overshoots the hop's end a little and settles; inCubic starts slowly and speeds
  // up.
  engine::tween::To<glm::vec2>(object(), get, set, hop, kHopSeconds)
      .SetEase(engine::tween::Ease::outBack)
      .OnComplete([this, get, set, corner] {
        engine::tween::To<glm::vec2>(object(), get, set, corner, kDiveSeconds)
            .SetEase(engine::tween::Ease::inCubic)
            .OnComplete([this] { object().Destroy(); });
      });
}

// The reference empties when its component goes, for instance with its scene, and the next call
// then searches again. The result is null without an active scene or a matching component, so
// callers must check it.
SwordParticle* SwordParticle::Instance() {
  if (auto* found = instance_.Get()) return found;
  auto& engine = engine::scene::Engine::Get();
  if (!engine.HasActive()) return nullptr;
  auto all = engine.Active().FindComponents<SwordParticle>();
  if (all.empty()) return nullptr;
  instance_ = Ref<SwordParticle>(all.front());
  return all.front();
}

void SwordParticle::Play(int swordCount, glm::vec2 startPosition, Rect& endPosition) {
  if (swordCount <= 0 || !swordSolo || !parent) return;
  // The stream outlives this call, so the target is passed on as a Ref instead of a plain
  // reference.
  StartRoutine(Stream(swordCount, startPosition, Ref<Rect>(&endPosition)));
}

Routine SwordParticle::Stream(int swordCount, glm::vec2 startPosition, Ref<Rect> endPosition) {
  for (int i = 0; i < swordCount; ++i) {
    // Tested for each sword, as the template or parent may go during the waits.
    if (!swordSolo || !parent) co_return;
    Object& sword = swordSolo->Clone(parent.Get());
    sword.transform.localScale = glm::vec3(1);
    sword.SetActive(true);
    if (auto* rect = sword.Get<Rect>(); rect && endPosition) {
      rect->position = startPosition;
      const engine::ui::Box around = parent->Get<Rect>() ? parent->Get<Rect>()->box() : engine::ui::Box{};
      // Computed anew per sword, so later swords head for where the target is at their launch.
      const glm::vec2 to = PositionAt(*rect, around.min, around.Size(), endPosition->box().Center());
      engine::tween::To<glm::vec2>(
          sword, [r = Ref<Rect>(rect)] { return r ? r->position : glm::vec2(0); },
          [r = Ref<Rect>(rect)](glm::vec2 p) {
            if (r) r->position = p;
          },
          to, kFlightSeconds)
          .OnComplete([s = Ref<Object>(&sword)] {
            if (s) s->Destroy();
          });
    }
    // Four swords leave at 0, 0.25, 0.5 and 0.75 s; nothing is waited for after the last.
    if (i + 1 < swordCount) co_await Seconds{1.0f / static_cast<float>(swordCount)};
  }
}

}  // namespace meta::widgets
