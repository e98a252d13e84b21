#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tween/Tweener.h"

namespace engine::tween {

template <class T>
T Mix(const T& a, const T& b, float e) {
  if constexpr (std::is_same_v<T, glm::quat>) {
    return glm::normalize(glm::slerp(a, b, e));
  } else {
    return a + (b - a) * e;
  }
}

// Animates one value of type T (float, glm::vec2/3/4, glm::quat) through a getter and a setter.
template <class T>
class ValueTweener final : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // A shape other than a straight blend (punch, shake): the value at eased progress e.
  using Shape = std::function<T(const T& start, const T& end, float e)>;

  ValueTweener(Getter getter, Setter setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration = seconds;
  }

  std::optional<T> from;  // the start value; read from the getter when the tween begins when unset
  Shape shape;

  const T& start() const { return start_; }
  const T& end() const { return end_; }

 protected:
  void Begin() override {
    start_ = from ? *from : (getter_ ? getter_() : T{});
    if (relative) {
      if constexpr (std::is_same_v<T, glm::quat>) {
        end_ = start_ * end_;
      } else {
        end_ = start_ + end_;
      }
    }
  }
  void Apply(float e) override {
    if (setter_) setter_(shape ? shape(start_, end_, e) : Mix(start_, end_, e));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

// Runs a function once when reached: delayed calls and the callbacks of sequences.
class CallTweener final : public Tweener {
 public:
  explicit CallTweener(std::function<void()> fn) : fn_(std::move(fn)) { ease = Ease::linear; }
  void Rewind() override {
    Tweener::Rewind();
    fired_ = false;
  }

 protected:
  void Apply(float) override {
    if (fired_) return;
    fired_ = true;
    Call(fn_);
  }

 private:
  std::function<void()> fn_;
  bool fired_ = false;
};

}  // namespace engine::tween
