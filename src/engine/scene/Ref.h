#pragma once
#include <cstdint>
#include <vector>

namespace engine::scene {

// Base of everything a Ref can point to. Each instance holds a slot whose generation changes when it
// dies, so a Ref reads as empty from then on. A copy is a new identity, never an alias.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&);
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }

 private:
  uint32_t slot_;
  uint32_t gen_;
};

namespace detail {
struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 1;
};
// Main thread only.
std::vector<Slot>& Slots();
inline bool Alive(uint32_t slot, uint32_t gen) {
  const auto& slots = Slots();
  return slot < slots.size() && slots[slot].generation == gen && slots[slot].target != nullptr;
}
}  // namespace detail

// A weak, generation-checked reference to an object or component. Cheap to copy; never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit from a pointer keeps call sites short
    if (target) {
      ptr_ = target;
      slot_ = target->slot();
      gen_ = target->generation();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return ptr_ && detail::Alive(slot_, gen_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

  // The same target as another type, empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }
  void Reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace engine::scene
