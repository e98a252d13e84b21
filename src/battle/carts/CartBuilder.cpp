#include "battle/carts/CartBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/CartLook.h"
#include "battle/carts/EnemyController.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PieceTemplates.h"
#include "battle/carts/PlayerController.h"
#include "battle/carts/Rider.h"
#include "battle/carts/RiderModels.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/carts/SkinLook.h"
#include "battle/carts/SkinSet.h"
#include "battle/effects/BlobProjector.h"
#include "battle/effects/FightEffects.h"
#include "battle/effects/Props.h"
#include "battle/match/Instantiator.h"
#include "battle/match/InstantiatorABtest.h"
#include "battle/match/InstantiatorABtestSegments.h"
#include "battle/match/InstantiatorABtestSmoke.h"
#include "battle/match/InstantiatorABtestWheels.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponUnlockTracker.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace battle::carts {

namespace {

using engine::physics::Body2D;
using engine::physics::BodyDef2D;
using engine::physics::BodyType;
using engine::physics::Collider2D;
using engine::physics::ColliderDef2D;
using engine::physics::Shape2D;
using engine::render::Material;
using engine::render::MeshPtr;
using engine::render::MeshRenderer;
using engine::scene::Object;

constexpr float kRiderHeight = 1.2f;
constexpr float kPairedWheelZ = 0.3f;  // a doubled wheel's halves before and behind, in wheel diameters

int LayerOf(PieceKind kind, bool enemy) {
  switch (kind) {
    case PieceKind::wheel: return enemy ? CartLayers::kEnemyWheel : CartLayers::kPlayerWheel;
    case PieceKind::weapon: return enemy ? CartLayers::kEnemyWeapon : CartLayers::kPlayerWeapon;
    case PieceKind::seat: return enemy ? CartLayers::kEnemyRider : CartLayers::kPlayerRider;
    case PieceKind::segment:
    case PieceKind::part: break;
  }
  return enemy ? CartLayers::kEnemy : CartLayers::kPlayer;
}

// Wheels, segments and weapons take their size as the object's scale (a wheel's local x scale is its
// diameter, a weapon's its length); seats and parts keep scale 1 and size their body and collider.
bool ScaledBySize(PieceKind kind) { return kind != PieceKind::seat && kind != PieceKind::part; }

MeshRenderer& AddLook(Object& parent, const char* name, MeshPtr mesh, glm::vec3 at, glm::vec3 scale) {
  Object& o = parent.CreateChild(name);
  o.transform.localPosition = at;
  o.transform.localScale = scale;
  auto& r = o.Add<MeshRenderer>(std::move(mesh), Material{});
  return r;
}

void AddCollider(Object& o, ColliderDef2D def, float friction) {
  def.friction = friction;
  o.Add<Collider2D>(std::move(def));
}

void AddShapes(Object& o, const PieceDef& def) {
  const float friction = def.friction;
  switch (def.kind) {
    case PieceKind::wheel:
    case PieceKind::segment: AddCollider(o, {.shape = Shape2D::circle, .radius = 0.5f}, friction); break;
    case PieceKind::weapon:
      for (auto& [centre, size] : CartLook::WeaponBoxes(def.weapon))
        AddCollider(o, {.shape = Shape2D::box, .size = size, .offset = centre}, friction);
      break;
    case PieceKind::seat:
      AddCollider(o, {.shape = Shape2D::box, .size = def.size}, friction);
      AddCollider(o,
                  {.shape = Shape2D::box,
                   .size = {0.5f, kRiderHeight * 0.9f},
                   .offset = {0, def.size.y / 2 + kRiderHeight * 0.45f}},
                  friction);
      break;
    case PieceKind::part: AddCollider(o, {.shape = Shape2D::box, .size = def.size}, friction); break;
  }
}

MeshPtr BodyMesh(const PieceDef& def, bool enemy) {
  switch (def.kind) {
    case PieceKind::wheel: return CartLook::Wheel(enemy);
    case PieceKind::segment: return CartLook::Bead(enemy);
    case PieceKind::weapon: return CartLook::Weapon(def.weapon, enemy);
    case PieceKind::seat:
    case PieceKind::part: break;
  }
  return CartLook::Hull(enemy);
}

// The rider's model, by feature ragdollEnabled the one that a killing weapon turns into a ragdoll.
Object* SpawnRider(Object& seat, glm::vec3 at) {
  RiderModels& models = seat.scene().Service<RiderModels>();
  Object& spot = seat.CreateChild("RiderSpawn");
  spot.transform.localPosition = at;
  spot.SetActive(false);
  auto& spawner = spot.Add<match::InstantiatorABtest>();
  spawner.obj = models.Plain();
  spawner.objAB = models.Ragdolling();
  spot.SetActive(true);
  return seat.Find("RiderModel");
}

// The looks that a placeholder left under a piece.
std::vector<MeshRenderer*> SpawnedLooks(Object& piece) {
  std::vector<MeshRenderer*> out;
  for (auto& child : piece.children())
    if (child->name == "Body" && !child->IsDestroyed())
      if (auto* r = child->Get<MeshRenderer>()) out.push_back(r);
  return out;
}

// A wheel's look comes from its placeholder: with feature quadWheels it may be a pair, one before and one
// behind the piece. Answers the first look; every one of them wears the wheel's skin.
std::vector<MeshRenderer*> SpawnWheel(Object& wheel, bool enemy) {
  Object& look = wheel.scene().Service<PieceTemplates>().Wheel(enemy);
  Object& spot = wheel.CreateChild("WheelSpawn");
  spot.SetActive(false);
  auto& spawner = spot.Add<match::InstantiatorABtestWheels>();
  spawner.obj = look;
  spawner.objAB = look;
  spawner.objABZOffset = kPairedWheelZ;
  spot.SetActive(true);
  return SpawnedLooks(wheel);
}

// A drawn segment's bead comes from its placeholder: with feature animation it pops in when shown.
std::vector<MeshRenderer*> SpawnBead(Object& segment, bool enemy) {
  PieceTemplates& templates = segment.scene().Service<PieceTemplates>();
  Object& spot = segment.CreateChild("BeadSpawn");
  spot.SetActive(false);
  auto& spawner = spot.Add<match::InstantiatorABtestSegments>();
  spawner.obj = templates.Bead(enemy, false);
  spawner.objAB = templates.Bead(enemy, true);
  spot.SetActive(true);
  return SpawnedLooks(segment);
}

// A set of the catalogue's looks on one renderer; the player's follow the record's choice.
SkinSet& AddSkinSet(Object& holder, SkinType type, MeshRenderer& renderer, bool enemy, int current) {
  auto& set = holder.Add<SkinSet>();
  set.type = type;
  set.count = std::max(1, SkinCatalog::Get().Count(type));
  set.renderer = renderer;
  set.enemy = enemy;
  set.updatable = !enemy;
  set.SetSkin(current);
  return set;
}

// Wheels and drawn segments wear their kind's look on their body; a seat carries the rider's body, hat
// and flag, each a set. A template's own sets only give the first look shown.
void AddSkins(Object& o, MeshRenderer& body, const PieceDef& def, bool enemy) {
  auto first = [&def](SkinType type) {
    for (const SkinSetDef& s : def.skins)
      if (s.type == type) return s.current;
    return 0;
  };
  switch (def.kind) {
    case PieceKind::wheel:
      AddSkinSet(body.object(), SkinType::wheel, body, enemy, first(SkinType::wheel));
      break;
    case PieceKind::segment:
      AddSkinSet(body.object(), SkinType::ball, body, enemy, first(SkinType::ball));
      break;
    case PieceKind::seat: {
      Object* model = SpawnRider(o, {0, def.size.y / 2, 0});
      Object* rider = model ? model->Find("Rider") : nullptr;
      if (auto* look = rider ? rider->Get<MeshRenderer>() : nullptr)
        AddSkinSet(*rider, SkinType::character, *look, enemy, first(SkinType::character));
      if (Object* hat = rider ? rider->FindDeep("Hat") : nullptr)
        if (auto* look = hat->Get<MeshRenderer>())
          AddSkinSet(*hat, SkinType::hat, *look, enemy, first(SkinType::hat));
      auto& flag = AddLook(o, "Flag", SkinLook::Flag(0), {-def.size.x / 2 - 0.05f, def.size.y / 2, 0.3f},
                           glm::vec3(1));
      flag.blobShadow = false;
      AddSkinSet(flag.object(), SkinType::flag, flag, enemy, first(SkinType::flag));
      break;
    }
    case PieceKind::weapon:
    case PieceKind::part: break;
  }
}

// The tyre smoke that the player's drive switches on the back or front wheel, by feature NewWheelSmoke.
// Local to the wheel, whose scale is its size: it puffs at the tyre's foot.
void AddTyreSmoke(Object& wheel) {
  PieceTemplates& templates = wheel.scene().Service<PieceTemplates>();
  Object& spot = wheel.CreateChild("SmokeSpawn");
  spot.transform.localPosition = {0, -0.5f, -0.3f};
  spot.SetActive(false);
  auto& spawner = spot.Add<match::InstantiatorABtestSmoke>();
  spawner.obj = templates.Smoke(false);
  spawner.objAB = templates.Smoke(true);
  spot.SetActive(true);
}

// A weapon's sparks on impact, handed to its piece when spawned.
void AddCollideSparks(Object& weapon) {
  PieceTemplates& templates = weapon.scene().Service<PieceTemplates>();
  for (bool strong : {false, true}) {
    Object& spot = weapon.CreateChild(strong ? "CollideStrongSpawn" : "CollideSpawn");
    spot.transform.localPosition = {0.7f, 0, -0.2f};
    spot.SetActive(false);
    spot.Add<match::Instantiator>().obj = templates.Collide(strong);
    spot.SetActive(true);
  }
}

// The rider's own effects, played by its deaths: the blood of a killing blow and the ring of dust of a
// fall to the ground, in its side's colour.
void AddRiderEffects(Object& seat, bool enemy) {
  Object& blood = seat.CreateChild("BloodSplatCritical_inst");
  blood.transform.localPosition = {0, 0.9f, -0.4f};
  blood.Add<engine::render::ParticleSystem>().settings = effects::FightEffectLooks::Preset("riderBlood");
  Object& ring = seat.CreateChild(enemy ? "FallCircleRed" : "FallCircleBlue_inst");
  ring.transform.localPosition = {0, -0.3f, 0};
  // Nearly flat: a ring spreading over the ground, a light tint of the side's colour.
  auto& r = ring.Add<engine::render::ParticleSystem>().settings;
  r = effects::FightEffectLooks::Preset("fallRing");
  r.startColor = glm::mix(CartLook::SideColor(enemy), glm::vec4(1), 0.45f);
  r.endColor = glm::vec4(glm::vec3(r.startColor), 0);
}

// A flat disc under the seat that the cart's BlobProjector keeps on the ground.
void AddBlobShadow(Object& seat) {
  auto disc = engine::render::Mesh::Shared("blob shadow disc", [] {
    std::vector<glm::vec2> circle;
    for (int i = 0; i < 20; ++i) {
      const float a = glm::radians(18.0f * static_cast<float>(i));
      circle.push_back({std::cos(a), std::sin(a)});
    }
    return engine::render::MeshBuilder::Extrude(circle, 0.02f);
  });
  Object& blob = seat.CreateChild("BlobShadow");
  blob.transform.localScale = {1.3f, 0.7f, 1};
  blob.Add<MeshRenderer>(disc,
                         Material{.shading = engine::render::Shading::unlit, .color = {0.1f, 0.12f, 0.2f, 1}})
      .blobShadow = false;
  auto& projector = seat.Add<effects::BlobProjector>();
  projector.blobSprite = blob;
  projector.onGroundProfile = true;
  blob.SetActive(false);  // seen edge-on from the drawing's view: it shows once the fight starts
}

void AddOutline(Piece& piece, const PieceDef& def) {
  const bool weapon = def.kind == PieceKind::weapon;
  const float across = weapon                   ? 1.05f
                       : ScaledBySize(def.kind) ? 1.3f
                                                : std::max(def.size.x, def.size.y) + 0.3f;
  const glm::vec3 at = weapon ? glm::vec3(0.5f, 0, -0.05f) : glm::vec3(0, 0, -0.05f);
  auto& halo = AddLook(piece.object(), "outline", CartLook::Halo(), at, {across, across, 1});
  halo.material.shading = engine::render::Shading::unlit;
  halo.material.color = Piece::kWarnColor;
  halo.object().SetActive(false);
  piece.outline = halo;
}

}  // namespace

Piece& CartBuilder::AddPiece(Cart& cart, const PieceDef& def, bool enemy) {
  Object& o = cart.object().CreateChild(def.name);
  o.layer = LayerOf(def.kind, enemy);
  o.transform.localPosition = {def.position, 0};
  o.transform.localRotation = glm::angleAxis(glm::radians(def.angle), glm::vec3(0, 0, 1));
  if (ScaledBySize(def.kind)) o.transform.localScale = {def.size.x, def.size.x, def.size.x};
  const glm::vec3 bodyScale = ScaledBySize(def.kind) ? glm::vec3(1) : glm::vec3(def.size, 0.9f);
  std::vector<MeshRenderer*> looks;
  if (def.kind == PieceKind::wheel) looks = SpawnWheel(o, enemy);
  if (def.kind == PieceKind::segment) looks = SpawnBead(o, enemy);
  if (looks.empty()) looks.push_back(&AddLook(o, "Body", BodyMesh(def, enemy), glm::vec3(0), bodyScale));
  MeshRenderer& look = *looks.front();
  look.blobShadow = def.kind != PieceKind::segment;
  if (def.kind == PieceKind::wheel && !enemy) AddTyreSmoke(o);
  o.Add<Body2D>(BodyDef2D{.type = BodyType::kinematic,
                          .mass = def.mass,
                          .linearDamping = 0.05f,
                          .angularDamping = 0.2f,
                          .inertiaMultiplier = engine::physics::kWeldedInertiaMultiplier});
  AddShapes(o, def);
  if (def.kind == PieceKind::seat) {
    o.Add<Rider>().isEnemy = enemy;
    AddRiderEffects(o, enemy);
    AddBlobShadow(o);
    look.blobShadow = false;  // the projector's disc stands for the seat's shadow
  }
  auto& piece = o.Add<Piece>();
  piece.hp = def.hp;
  piece.baseHP = def.hp;
  piece.damage = def.damage;
  piece.body = look.object();
  piece.inkColor = CartLook::SideColor(enemy);
  AddOutline(piece, def);
  for (MeshRenderer* each : looks) AddSkins(o, *each, def, enemy);
  if (def.kind == PieceKind::weapon) {
    Object& stick = o.CreateChild("StickPoint");
    stick.transform.localPosition = {0.6f, 0, -0.2f};
    auto& w = o.Add<weapons::Weapon>();
    w.kind = def.weapon;
    w.piece = piece;
    w.stickPoint = stick;
    if (const int index = weapons::WeaponUnlockTracker::IndexOf(def.weapon); index >= 0)
      o.Add<weapons::WeaponUnlockTracker>().weaponIndex = index;
    AddCollideSparks(o);
  }
  return piece;
}

Cart& CartBuilder::Build(engine::scene::Scene& scene, const CartTemplate& t, const CartBuildDef& def) {
  CartLayers::Setup(scene.Service<engine::physics::World2D>());
  Object& root = scene.Create(t.name, def.parent);
  root.transform.localPosition = {def.position, 0};
  if (def.enemy) root.transform.localScale = {-1, 1, 1};
  auto& cart = root.Add<Cart>();
  cart.thrust = t.thrust;
  cart.isHard = t.isHard;
  cart.isEnemy = def.enemy;
  cart.agressive = t.agressive;
  cart.segment = t.segment;
  std::vector<Piece*> made;
  for (const PieceDef& p : t.pieces) {
    Piece& piece = AddPiece(cart, p, def.enemy);
    made.push_back(&piece);
    cart.AddPiece(piece, false);
    if (p.kind == PieceKind::wheel) cart.wheels.emplace_back(piece);
    if (p.kind == PieceKind::weapon) cart.weapons.emplace_back(piece);
    if (p.kind == PieceKind::seat) cart.seat = piece;
  }
  for (const JointDef& j : t.joints) made[j.from]->Join(*made[j.to]);
  if (def.withDriver) {
    if (def.enemy) {
      root.Add<EnemyController>().agressive = t.agressive;
    } else {
      root.Add<PlayerController>();
    }
  }
  return cart;
}

}  // namespace battle::carts
