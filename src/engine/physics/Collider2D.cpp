/*
 * Builds a Box2D fixture from a shape definition and ties it to a body. Build takes the nearest
 * Body2D on the object or above, or creates a static body of its own, and expresses the shape in
 * that body's space; Release undoes this. A non-null fixture_ means the collider is built, and
 * queries and Rebuild depend on it. Attaching and detaching both make the Body2D work out its mass
 * again.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::physics {

namespace {

// Twice the signed area of a polygon given in order; its hull is at least this large.
bool HasArea(const std::vector<b2Vec2>& pts) {
  // Takes the largest triangle over all triples, so the order of the points does not matter:
  // (0,0), (1,0), (2,0) give 0 and fail, while (0,0), (1,0), (0,1) give 1.
  float best = 0;
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      for (size_t k = j + 1; k < pts.size(); ++k)
        best = std::max(best, std::abs(b2Cross(pts[j] - pts[i], pts[k] - pts[i])));
  return best > 1e-4f;
}

}  // namespace

Collider2D::~Collider2D() { Release(); }

void Collider2D::OnEnable() { Build(); }
void Collider2D::OnDisable() { Release(); }
void Collider2D::OnDestroy() { Release(); }

void Collider2D::SetDef(ColliderDef2D def) {
  def_ = std::move(def);
  Rebuild();
}

void Collider2D::SetTrigger(bool trigger) {
  def_.trigger = trigger;
  // Needs no rebuild; an unbuilt collider picks the flag up from def_ in Build.
  if (fixture_) fixture_->SetSensor(trigger);
}

Body2D* Collider2D::AttachedBody() const { return fixture_ ? attached_.Get() : nullptr; }

bool Collider2D::OverlapPoint(glm::vec2 p) const { return fixture_ && fixture_->TestPoint({p.x, p.y}); }

float Collider2D::Distance(const Collider2D& other) const {
  if (!fixture_ || !other.fixture_) return std::numeric_limits<float>::infinity();
  b2DistanceInput in;
  in.proxyA.Set(fixture_->GetShape(), 0);
  in.proxyB.Set(other.fixture_->GetShape(), 0);
  in.transformA = fixture_->GetBody()->GetTransform();
  in.transformB = other.fixture_->GetBody()->GetTransform();
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  if (out.distance > 0) return out.distance;
  // Touching or overlapping: the cores' distance less both radii says how deep.
  in.useRadii = false;
  // Cleared again so the second run does not start from the first one's simplex.
  cache.count = 0;
  b2Distance(&out, &cache, &in);
  // A circle's core is its centre: two circles of radius 0.5 with centres 0.8 apart give 0.8 - 1 =
  // -0.2.
  return out.distance - in.proxyA.m_radius - in.proxyB.m_radius;
}

bool Collider2D::UpdateLayer() {
  if (layer_ == object().layer) return false;
  // Stored at once, so each change is reported a single time.
  layer_ = object().layer;
  return true;
}

bool Collider2D::ScaleChanged() const { return fixture_ && transform().LossyScale() != builtScale_; }

void Collider2D::FollowObject() {
  if (!ownBody_) return;
  const glm::mat4 m = transform().WorldMatrix();
  const b2Vec2 at{m[3].x, m[3].y};
  const float angle = std::atan2(m[0].y, m[0].x);
  // Unchanged poses are skipped, as SetTransform updates the broad phase every time.
  if (at != ownBody_->GetPosition() || angle != ownBody_->GetAngle()) ownBody_->SetTransform(at, angle);
}

void Collider2D::Rebuild() {
  if (!fixture_) return;
  Release();
  Build();
}

void Collider2D::Build() {
  if (fixture_ || IsDestroyed() || !IsActiveAndEnabled()) return;
  world_ = &scene().Service<World2D>();
  layer_ = object().layer;
  if (layer_ < 0 || layer_ >= kLayerCount)
    base::Log::Warning("Object '{}': layer {} is outside 0..{}; it collides with everything", object().name,
                       layer_, kLayerCount - 1);
  Body2D* body = object().GetInParent<Body2D>();
  b2Body* target = body ? body->Native() : nullptr;
  // Also taken when a Body2D exists but has not yet created its b2Body; its Awake rebuilds the
  // collider onto it later.
  if (!target) {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    const glm::mat4 m = transform().WorldMatrix();
    bd.position.Set(m[3].x, m[3].y);
    bd.angle = std::atan2(m[0].y, m[0].x);
    ownBody_ = world_->Native().CreateBody(&bd);
    target = ownBody_;
    body = nullptr;
  }
  attached_ = body;
  builtScale_ = transform().LossyScale();
  // Relative to where the body's object stands: a body whose object moved since the last step is
  // teleported there at the next one, and the shape must not keep the gap as its offset.
  b2Transform bodyXf = target->GetTransform();
  // Example: the object stands at x 5, its b2Body still at 3, the shape at 6. The offset becomes
  // 1, and is right once the body has caught up.
  if (body) {
    const glm::mat4 m = body->transform().WorldMatrix();
    bodyXf.Set({m[3].x, m[3].y}, std::atan2(m[0].y, m[0].x));
  }
  auto toBody = [&](glm::vec2 local) {
    // Going through world space brings in the scale, mirroring and rotation of every object
    // between collider and body.
    const glm::vec3 w = transform().TransformPoint(glm::vec3(local + def_.offset, 0));
    return b2MulT(bodyXf, b2Vec2(w.x, w.y));
  };

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2Shape* shape = &circle;
  std::vector<b2Vec2> pts;
  if (def_.shape == Shape2D::box) {
    const glm::vec2 h = def_.size * 0.5f;
    pts = {toBody({-h.x, -h.y}), toBody({h.x, -h.y}), toBody({h.x, h.y}), toBody({-h.x, h.y})};
  } else if (def_.shape == Shape2D::polygon) {
    for (auto p : def_.points) pts.push_back(toBody(p));
  }
  if (def_.shape != Shape2D::circle) {
    // The count is checked before HasArea, which bounds its triple loop. Set builds the convex
    // hull itself, so a winding reversed by mirroring does no harm.
    if (pts.size() >= 3 && pts.size() <= b2_maxPolygonVertices && HasArea(pts)) {
      polygon.Set(pts.data(), static_cast<int>(pts.size()));
      shape = &polygon;
    } else {
      base::Log::Error(
          "Object '{}': a collider polygon needs 3 to {} points around an area; a circle is used",
          object().name, b2_maxPolygonVertices);
    }
  }
  if (shape == &circle) {
    circle.m_p = toBody({0, 0});
    // A circle cannot stretch, so the larger scale counts: radius 0.5 at scale (2, -3) gives 1.5.
    // A rejected polygon gets its radius here too.
    circle.m_radius =
        std::max(def_.radius * std::max(std::abs(builtScale_.x), std::abs(builtScale_.y)), 1e-3f);
  }

  b2FixtureDef fd;
  fd.shape = shape;
  fd.density = def_.density;
  fd.friction = def_.friction;
  fd.restitution = def_.bounciness;
  fd.isSensor = def_.trigger;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // Box2D clones the shape, so the local shape objects may go out of scope.
  fixture_ = target->CreateFixture(&fd);
  world_->Register(*this);
  // Creating the fixture can reset the body's mass to the densities' values, so def_.mass is
  // applied again.
  if (body) body->ApplyMass();
}

void Collider2D::Release() {
  if (!fixture_ || !world_) return;
  // Fetched first, because the fixture cannot be asked for its body once destroyed.
  b2Body* owner = fixture_->GetBody();
  owner->DestroyFixture(fixture_);
  fixture_ = nullptr;
  if (ownBody_) world_->Native().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  // Only a Body2D still holding the body the fixture sat on needs its mass worked out again.
  if (Body2D* body = attached_.Get(); body && body->Native() == owner) body->ApplyMass();
  attached_.Reset();
  world_->Unregister(*this);
}

}  // namespace engine::physics
