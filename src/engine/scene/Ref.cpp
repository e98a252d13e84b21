/*
 * Gives tracked instances a slot in one global table and recycles freed slots, raising the
 * generation each time, so a stale Ref does not match the slot's next holder.
 */
#include "engine/scene/Ref.h"

namespace engine::scene {
namespace {
std::vector<uint32_t>& FreeSlots() {
  static auto* free = new std::vector<uint32_t>;  // never freed: objects may die during static teardown
  return *free;
}

uint32_t Acquire(Tracked* t, uint32_t& gen) {
  auto& slots = detail::Slots();
  auto& free = FreeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[slot].target = t;
  gen = slots[slot].generation;
  return slot;
}
}  // namespace

std::vector<detail::Slot>& detail::Slots() {
  static auto* slots = new std::vector<Slot>;  // never freed, like the free list
  return *slots;
}

// gen_ has no initializer of its own, so the value Acquire writes while slot_ is being initialised
// stays.
Tracked::Tracked() : slot_(Acquire(this, gen_)) {}
Tracked::Tracked(const Tracked&) : Tracked() {}

Tracked::~Tracked() {
  auto& s = detail::Slots()[slot_];
  s.target = nullptr;
  ++s.generation;
  FreeSlots().push_back(slot_);
}

}  // namespace engine::scene
