/*
 * Drives a Box2D world in steps and turns its callbacks into listener calls. Step first brings
 * Box2D in line with the components, then runs the substeps, writes poses back and delivers the
 * events. During the substeps the callbacks only queue events, because Box2D is locked then and
 * user code may destroy things; Deliver hands them out once the step is over. Layers decide both
 * which pairs collide and what the queries see, through the layer number cached on each collider.
 */
#include "engine/physics/World2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/scene/Object.h"

namespace engine::physics {

namespace {

// Each fixture in this world must carry its Collider2D in the user pointer: the contact filter and
// the queries dereference the result directly.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }
b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }

// Layer 3 is in mask 8, since 8 >> 3 is 1. The range check comes first because shifting a 32-bit
// value by 32 or more, or by a negative count, is undefined.
bool InMask(const Collider2D* c, uint32_t mask) {
  const int layer = c->cachedLayer();
  return layer >= 0 && layer < kLayerCount && (mask >> layer & 1u);
}

enum class EventKind { enter, exit, triggerEnter, triggerExit };

// A touch seen by the listener, kept until the step ends. Side a is the Box2D fixture A.
struct Event2D {
  EventKind kind;
  // References rather than raw pointers, as either collider may be gone by the time the event is
  // delivered.
  scene::Ref<Collider2D> a, b;
  glm::vec2 relativeVelocity{0};  // b minus a
  glm::vec2 normal{0};            // from a to b
  std::vector<glm::vec2> points;
  float impulse = 0;
};

}  // namespace

struct World2D::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Impl(World2D& owner) : owner(owner), world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    // Step calls ClearForces itself after the last substep.
    world.SetAutoClearForces(false);  // forces must last through every substep
  }

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    // Box2D's own category, mask and group rules come first; the layer table can only forbid more
    // pairs.
    if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
    return owner.LayersCollide(ColliderOf(fa)->cachedLayer(), ColliderOf(fb)->cachedLayer());
  }

  // Runs when a touch starts, before the solver changes the velocities, so the relative velocity
  // is that of the approach.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Event2D e{fa->IsSensor() || fb->IsSensor() ? EventKind::triggerEnter : EventKind::enter, ColliderOf(fa),
              ColliderOf(fb)};
    if (e.kind == EventKind::enter) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      const int n = contact->GetManifold()->pointCount;
      e.normal = ToGlm(wm.normal);
      for (int i = 0; i < n; ++i) e.points.push_back(ToGlm(wm.points[i]));
      // Without a contact point, the middle between the two centres of mass stands in for the
      // place where velocities are compared.
      const b2Vec2 at =
          n > 0 ? wm.points[0] : 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
      e.relativeVelocity = ToGlm(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                                 fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
      // An index, not a pointer, since the vector may reallocate as events are added. It is taken
      // before the push: with two events queued, this one becomes number 2.
      open[contact] = events.size();
    }
    events.push_back(std::move(e));
  }

  void EndContact(b2Contact* contact) override {
    // Box2D frees the contact after this call and may reuse its address; a stale entry would
    // credit a later contact's impulses to this event. The enter event itself stays queued, so a
    // short touch yields both enter and exit.
    open.erase(contact);
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    events.push_back({trigger ? EventKind::triggerExit : EventKind::exit, ColliderOf(fa), ColliderOf(fb)});
  }

  // Called for each substep in which the contact is solved. Two points with impulses 0.5 and 0.25
  // add 0.75 to the enter event. Contacts begun in an earlier Step are no longer in the map and
  // add nothing.
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    auto it = open.find(contact);
    if (it == open.end()) return;
    for (int i = 0; i < impulse->count; ++i)
      events[it->second].impulse += std::abs(impulse->normalImpulses[i]);
  }

  // Box2D calls this for joints it destroys along with a body, not for an explicit DestroyJoint.
  // Dropping the pointer keeps Release from destroying the joint a second time.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer)) j->Forget();
  }
  void SayGoodbye(b2Fixture*) override {}

  World2D& owner;
  b2World world;
  std::vector<Body2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<FixedJoint2D*> joints;
  std::vector<Event2D> events;
  std::unordered_map<b2Contact*, size_t> open;  // enter events of this step still taking impulses
};

World2D::World2D(scene::Scene&) : impl_(std::make_unique<Impl>(*this)) {
  // All pairs of layers collide until SetLayersCollide says otherwise.
  collides_.fill(kAllLayers);
  layerNames_[0] = "Default";
}

World2D::~World2D() {
  // Components outlive nothing here: the scene destroys its objects before its services.
  for (auto* b : impl_->bodies) b->Release();
  for (auto* c : impl_->colliders) c->Release();
}

b2World& World2D::Native() { return impl_->world; }

void World2D::Register(Body2D& body) { impl_->bodies.push_back(&body); }
void World2D::Register(Collider2D& collider) { impl_->colliders.push_back(&collider); }
void World2D::Register(FixedJoint2D& joint) { impl_->joints.push_back(&joint); }
void World2D::Unregister(Body2D& body) { std::erase(impl_->bodies, &body); }
void World2D::Unregister(Collider2D& collider) { std::erase(impl_->colliders, &collider); }
void World2D::Unregister(FixedJoint2D& joint) { std::erase(impl_->joints, &joint); }

void World2D::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    base::Log::Error("Physics layer {} is outside 0..{}; name '{}' ignored", layer, kLayerCount - 1, name);
    return;
  }
  layerNames_[layer] = std::move(name);
}

const std::string& World2D::LayerName(int layer) const {
  // The function returns a reference, so the empty name must outlive the call.
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? layerNames_[layer] : none;
}

// The lowest index wins if two layers share a name. Unnamed layers hold an empty string, so an
// empty name is refused rather than matched to the first of them.
int World2D::LayerNamed(std::string_view name) const {
  for (int i = 0; i < kLayerCount; ++i)
    if (!name.empty() && layerNames_[i] == name) return i;
  return -1;
}

// For the names of layers 0 and 3 the mask is 1 | 8 = 9. Unknown names add no bit, so a list of
// only unknown names gives 0, which matches nothing.
uint32_t World2D::MaskOf(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (auto name : names) {
    const int layer = LayerNamed(name);
    if (layer < 0)
      base::Log::Warning("No physics layer is named '{}'", name);
    else
      mask |= 1u << layer;
  }
  return mask;
}

void World2D::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  // Both rows are written to keep the table symmetric: LayersCollide reads only row a, and Box2D
  // may pass a pair in either order.
  auto set = [collide](uint32_t& row, int bit) { row = collide ? row | 1u << bit : row & ~(1u << bit); };
  set(collides_[a], b);
  set(collides_[b], a);
  // Box2D keeps the filter result in existing contacts, so they must be marked for a new check
  // before the next step.
  refilter_ = true;
}

bool World2D::LayersCollide(int a, int b) const {
  // A layer out of range collides with everything here, whereas the queries leave it out of every
  // mask.
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
  return collides_[a] >> b & 1u;
}

void World2D::Step(float dt) {
  if (stepping_ || delivering_) {
    base::Log::Warning("World2D::Step called from inside a step or a contact call; ignored");
    return;
  }
  if (dt <= 0) return;
  SyncBeforeStep(dt);
  // Zero or negative settings still give one substep.
  const int substeps = std::max(1, settings.substeps);
  const float h = dt / static_cast<float>(substeps);
  // The caps are per whole Step, so they divide by dt and not by h: 100 units with dt 0.02 allow
  // 5000 units per second.
  const float maxSpeed = settings.maxTranslationPerStep / dt;
  const float maxTurn = glm::radians(settings.maxRotationPerStep) / dt;
  impl_->world.SetGravity(ToB2(settings.gravity));
  stepping_ = true;
  for (int i = 0; i < substeps; ++i) {
    impl_->world.Step(h, settings.velocityIterations, settings.positionIterations);
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) {
      const b2Vec2 v = b->GetLinearVelocity();
      // Scales the vector, which keeps its direction; the spin below is cut to the limit with its
      // sign kept.
      if (v.LengthSquared() > maxSpeed * maxSpeed) b->SetLinearVelocity(maxSpeed / v.Length() * v);
      const float w = b->GetAngularVelocity();
      if (std::abs(w) > maxTurn) b->SetAngularVelocity(std::copysign(maxTurn, w));
    }
  }
  stepping_ = false;
  impl_->world.ClearForces();
  // The indices lose their meaning once Deliver takes the events away, and a touch that lasts on
  // collects no further impulses.
  impl_->open.clear();
  for (auto* b : impl_->bodies) b->EndStep();
  // Poses are written before delivery, so listeners see the objects where this step left them.
  WriteBack();
  Deliver();
}

void World2D::SyncBeforeStep(float dt) {
  // Box2D objects of components destroyed since the last step go now, outside the step.
  for (auto* j : std::vector(impl_->joints))
    if (j->IsDestroyed()) j->Release();
  // The loop walks a copy, so the list may change during a Release. Joints go first, then
  // colliders, then bodies, since Box2D destroys a body's joints and fixtures along with it.
  for (auto* c : std::vector(impl_->colliders))
    if (c->IsDestroyed()) c->Release();
  for (auto* b : std::vector(impl_->bodies))
    if (b->IsDestroyed()) b->Release();
  for (auto* c : impl_->colliders) {
    if (c->ScaleChanged()) c->Rebuild();
    // The contact filter reads the cached layer, so it must be up to date before the world steps.
    if (c->UpdateLayer()) refilter_ = true;
    c->FollowObject();
  }
  if (refilter_) {
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    refilter_ = false;
  }
  // Retries joints whose Build gave up earlier, such as one whose connected body had no Box2D body
  // yet, and joints forgotten when a body went.
  for (auto* j : impl_->joints)
    if (!j->Connected() && j->IsActiveAndEnabled()) j->Build();
  ParentPoses poses;  // nothing moves an object here
  for (auto* b : impl_->bodies) b->SyncFromTransform(dt, &poses);
}

void World2D::WriteBack() {
  ParentPoses poses;
  for (auto* b : impl_->bodies) b->WriteToTransform(&poses);
}

namespace {

// The listeners on the objects of a collider and of its body, taken before any call so that calls which
// add or destroy components do not disturb the walk.
std::vector<scene::Ref<scene::Component>> ListenersOf(Collider2D& c) {
  std::vector<scene::Ref<scene::Component>> out;
  auto take = [&out](scene::Object& o) {
    for (auto& comp : o.components())
      if (dynamic_cast<ContactListener2D*>(comp.get())) out.emplace_back(comp.get());
  };
  take(c.object());
  // A body on the collider's own object is skipped, or its listeners would be called twice.
  if (Body2D* body = c.AttachedBody(); body && &body->object() != &c.object()) take(body->object());
  return out;
}

// Checked anew for each side of each event, since an earlier call may have destroyed or
// deactivated the receiver.
bool Receives(const scene::Ref<Collider2D>& c) {
  return c && !c->IsDestroyed() && !c->object().IsDestroyed() && c->object().ActiveInHierarchy();
}

template <class F>
void CallListeners(Collider2D& self, F&& call) {
  for (auto& ref : ListenersOf(self)) {
    scene::Component* comp = ref.Get();
    // An earlier listener in this walk may have removed or deactivated this one.
    if (!comp || comp->IsDestroyed() || !comp->object().ActiveInHierarchy()) continue;
    if (self.IsDestroyed()) return;
    call(*dynamic_cast<ContactListener2D*>(comp));
  }
}

// Tells one side of the touch. The sign is 1 for side a and -1 for side b: a stored normal of (0,
// 1) becomes (0, -1) for b, so it points from the receiver to the other collider on both sides.
void DeliverSide(const Event2D& e, const scene::Ref<Collider2D>& self, const scene::Ref<Collider2D>& other,
                 float sign) {
  if (!Receives(self)) return;
  const bool enter = e.kind == EventKind::enter || e.kind == EventKind::triggerEnter;
  if (enter && (!other || other->IsDestroyed())) return;  // touching something already gone means nothing
  if (e.kind == EventKind::triggerEnter || e.kind == EventKind::triggerExit) {
    // Trigger calls take the other collider by reference, so even an exit is dropped when it is
    // gone; a contact exit goes on with what the reference still gives.
    if (!other || other->IsDestroyed()) return;
    CallListeners(*self, [&](ContactListener2D& l) {
      // The previous listener may just have destroyed the other collider.
      if (!other || other->IsDestroyed()) return;
      if (e.kind == EventKind::triggerEnter)
        l.OnTriggerEnter2D(*other);
      else
        l.OnTriggerExit2D(*other);
    });
    return;
  }
  Contact2D c;
  c.collider = self;
  c.other = other;
  c.otherBody = other ? other->AttachedBody() : nullptr;
  c.relativeVelocity = sign * e.relativeVelocity;
  c.normal = sign * e.normal;
  c.points = e.points;
  c.normalImpulse = e.impulse;
  CallListeners(*self, [&](ContactListener2D& l) {
    if (e.kind == EventKind::enter)
      l.OnContactEnter2D(c);
    else
      l.OnContactExit2D(c);
  });
}

}  // namespace

void World2D::Deliver() {
  // Calls may destroy bodies, which queues more exits; those wait for the next step.
  auto events = std::move(impl_->events);
  // A moved-from vector has no guaranteed content, so it is cleared before new events are queued.
  impl_->events.clear();
  // Makes Step refuse a call from a listener while the events are being walked.
  delivering_ = true;
  for (const Event2D& e : events) {
    DeliverSide(e, e.a, e.b, 1);
    DeliverSide(e, e.b, e.a, -1);
  }
  delivering_ = false;
}

Collider2D* World2D::OverlapPoint(glm::vec2 point, uint32_t mask) const {
  struct Query : b2QueryCallback {
    b2Vec2 p;
    uint32_t mask;
    Collider2D* hit = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      // The broad phase works with enlarged boxes, so a reported fixture may miss the point; only
      // TestPoint decides. Returning true continues the search, false ends it, so with several
      // overlapping colliders the first one reported wins.
      if (!InMask(ColliderOf(f), mask) || !f->TestPoint(p)) return true;
      hit = ColliderOf(f);
      return false;
    }
  } q;
  q.p = ToB2(point);
  q.mask = mask;
  b2AABB box{q.p, q.p};
  impl_->world.QueryAABB(&q, box);
  return q.hit;
}

std::vector<Collider2D*> World2D::OverlapCircle(glm::vec2 centre, float radius, uint32_t mask) const {
  struct Query : b2QueryCallback {
    b2CircleShape circle;
    uint32_t mask;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      // A collider may own several fixtures but is listed once.
      if (!InMask(c, mask) || std::find(hits.begin(), hits.end(), c) != hits.end()) return true;
      // A shape such as a chain has many children, and one overlapping child is enough. The circle
      // holds its centre in world space, hence the identity transform.
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
        if (b2TestOverlap(&circle, 0, f->GetShape(), i, b2Transform(b2Vec2_zero, b2Rot(0)),
                          f->GetBody()->GetTransform())) {
          hits.push_back(c);
          break;
        }
      return true;
    }
  } q;
  q.circle.m_p = ToB2(centre);
  q.circle.m_radius = radius;
  q.mask = mask;
  b2AABB box{q.circle.m_p - b2Vec2(radius, radius), q.circle.m_p + b2Vec2(radius, radius)};
  impl_->world.QueryAABB(&q, box);
  return q.hits;
}

std::optional<RaycastHit2D> World2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                             uint32_t mask) const {
  const float len = glm::length(direction);
  // A zero direction cannot be normalized, and a ray without length hits nothing.
  if (len <= 0 || distance <= 0) return std::nullopt;
  struct Cast : b2RayCastCallback {
    uint32_t mask;
    std::optional<RaycastHit2D> hit;
    float total;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      // Returning -1 makes Box2D ignore this fixture and go on with the ray uncut.
      if (!InMask(ColliderOf(f), mask)) return -1;
      // The fraction runs along the whole ray: 0.25 of a distance of 20 is 5.
      hit = RaycastHit2D{ColliderOf(f), ToGlm(point), ToGlm(normal), fraction * total};
      // Cuts the ray at this hit, so a later report can only be as near or nearer and the last one
      // stored is the nearest.
      return fraction;  // keep looking for nearer ones
    }
  } cast;
  cast.mask = mask;
  cast.total = distance;
  // Only the direction's heading counts: (0, 2) with distance 5 ends 5 units above the origin, not
  // 10.
  const glm::vec2 end = origin + direction / len * distance;
  impl_->world.RayCast(&cast, ToB2(origin), ToB2(end));
  return cast.hit;
}

}  // namespace engine::physics
