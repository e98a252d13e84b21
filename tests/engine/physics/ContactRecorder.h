/*
 * A test component that notes contact and trigger calls as text in the order they come, such as
 * "enter Ground", so that a test can compare the whole list. Full contact data is kept for enters
 * only.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace physics_test {

// Records every contact call it gets; onEnter runs inside the enter call.
struct ContactRecorder : engine::scene::Comp<ContactRecorder>, engine::physics::ContactListener2D {
  std::vector<std::string> calls;
  std::vector<engine::physics::Contact2D> enters;
  std::function<void(const engine::physics::Contact2D&)> onEnter;

  void OnContactEnter2D(const engine::physics::Contact2D& c) override {
    calls.push_back("enter " + c.other->object().name);
    enters.push_back(c);
    // Called after the entry is recorded, so a hook that destroys objects does not lose it.
    if (onEnter) onEnter(c);
  }
  void OnContactExit2D(const engine::physics::Contact2D& c) override {
    // On exit the other collider may be null; the call is still noted, with "?" for the name.
    calls.push_back("exit " + (c.other ? c.other->object().name : std::string("?")));
  }
  void OnTriggerEnter2D(engine::physics::Collider2D& other) override {
    calls.push_back("triggerEnter " + other.object().name);
  }
  void OnTriggerExit2D(engine::physics::Collider2D& other) override {
    calls.push_back("triggerExit " + other.object().name);
  }
};

}  // namespace physics_test
