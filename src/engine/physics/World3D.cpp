/*
 * Owns a Bullet world and advances it for registered bodies and joints, held as plain pointers.
 * Step first releases destroyed components and builds unconnected joints, then copies transforms
 * in, simulates, and writes the results back.
 */
#include "engine/physics/World3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Body3D.h"
#include "engine/physics/Joint3D.h"

namespace engine::physics {

struct World3D::Impl {
  Impl() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {}
  // World takes the addresses of the four members above it, so it must be declared after them:
  // built last, destroyed first.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  std::vector<Body3D*> bodies;
  std::vector<Joint3D*> joints;
};

World3D::World3D(scene::Scene&) : impl_(std::make_unique<Impl>()) {}

World3D::~World3D() {
  // Loops over a copy, so a Release that unregisters its joint cannot invalidate the iteration.
  // Joints go before the bodies.
  for (auto* j : std::vector(impl_->joints)) j->Release();
  for (auto* b : std::vector(impl_->bodies)) b->Release();
}

btDiscreteDynamicsWorld& World3D::Native() { return impl_->world; }
void World3D::Register(Body3D& body) { impl_->bodies.push_back(&body); }
void World3D::Register(Joint3D& joint) { impl_->joints.push_back(&joint); }
void World3D::Unregister(Body3D& body) { std::erase(impl_->bodies, &body); }
void World3D::Unregister(Joint3D& joint) { std::erase(impl_->joints, &joint); }

void World3D::Step(float dt) {
  if (dt <= 0) return;
  for (auto* j : std::vector(impl_->joints))
    if (j->IsDestroyed()) j->Release();
  for (auto* b : std::vector(impl_->bodies))
    if (b->IsDestroyed()) b->Release();
  for (auto* j : impl_->joints)
    if (!j->Connected() && j->IsActiveAndEnabled()) j->Build();
  for (auto* b : impl_->bodies) b->SyncFromTransform();
  impl_->world.setGravity({settings.gravity.x, settings.gravity.y, settings.gravity.z});
  const int substeps = std::max(1, settings.substeps);
  const float h = dt / static_cast<float>(substeps);
  for (int i = 0; i < substeps; ++i) {
    // Bullet clears forces after every step it takes; ours last the whole Step.
    for (auto* b : impl_->bodies) b->ApplyForces();
    // With zero as the substep limit Bullet takes one step of exactly h: dt 0.02 with 2 substeps
    // gives two steps of 0.01.
    impl_->world.stepSimulation(h, 0);
  }
  for (auto* b : impl_->bodies) {
    b->ClearForces();
    b->WriteToTransform();
  }
}

}  // namespace engine::physics
