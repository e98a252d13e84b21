#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/physics/Contact2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::physics {
class Body2D;
}

namespace battle::carts {

class Cart;

// A sound name: base + a whole number from range.x up to, not including, range.y.
struct SoundRange {
  std::string base;
  glm::ivec2 range{1, 4};
};

// One physical part of a cart: a drawn segment, a wheel, a weapon, the seat or a placed part. Pieces of
// different carts damage each other on impact by their relative speed; a piece whose hit points run out
// breaks loose onto the "DeadParts" layer.
class Piece : public engine::scene::Comp<Piece>, public engine::physics::ContactListener2D {
 public:
  static inline bool keyCollected = false;
  static constexpr glm::vec4 kWarnColor{1, 0.48235294f, 0.09803922f, 1};
  static constexpr glm::vec4 kCheckColor{0, 1, 0, 1};
  static constexpr float kOutlineAlpha = 0.7f;  // the halo lets the paper show through
  static constexpr float kLinkReach = 1.6f;
  static constexpr float kHitCooldown = 0.2f;    // seconds
  static constexpr float kFullImpactSpeed = 25;  // units per second for c = 1
  static constexpr float kShakeAbove = 0.7f;     // impact factor c of a sounding hit that shakes the view
  static constexpr float kShakeSeconds = 0.2f;

  engine::scene::Ref<engine::scene::Object> body;  // the visible body
  float hp = 100;
  float damage = 1;
  engine::scene::Ref<engine::render::ParticleSystem> collidePS, collideStrongPS;
  engine::scene::Ref<engine::render::MeshRenderer> outline;
  engine::scene::Ref<engine::scene::Object> checkbox, warnbox;
  bool alive = true;
  bool check = false;
  engine::scene::Ref<Cart> cart;
  float cooldown = 0;
  float baseHP = 100;
  std::vector<engine::scene::Ref<engine::render::MeshRenderer>> meshes;
  bool isPlayer = false;
  bool isRider = false;
  bool spawnShatteredPiece = true;
  glm::vec4 inkColor{0.118f, 0.533f, 0.969f, 1};
  SoundRange standardBreakSound{"breakSegment"}, standardBlockSound{"block"};
  SoundRange inkBreakSound{"inkBreakSegment"}, inkBlockSound{"inkBlock"};
  SoundRange newBreakSound{"newSegmentBreak"}, newBlockSound{"newStoneHit"};

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  void OnTriggerEnter2D(engine::physics::Collider2D& other) override;

  engine::physics::Body2D* rb() const;
  void Hit(float damage);
  void DeadlyHit() { Hit(hp + 1); }
  // A broken boss piece turns into a coin.
  void Monetize();
  bool CheckLink() const;
  void MarkLink(bool conn);
  void Join(Piece& to);
  void Unjoin();
  // The impact factor c of a contact at this relative speed for this piece against other.
  static float ImpactFactor(float relativeSpeed, bool fromPlayer, bool toPlayer);

  template <class V>
  void Describe(V& v) {
    v("body", body);
    v("collidePS", collidePS);
    v("collideStrongPS", collideStrongPS);
    v("outline", outline);
    v("checkbox", checkbox);
    v("warnbox", warnbox);
    v("cart", cart);
  }

 private:
  void Break();
  void Tint();
  // The main camera shakes sideways by 2c + 3 units.
  static void ShakeCamera(float c);
};

}  // namespace battle::carts
