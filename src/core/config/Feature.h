#pragma once
#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace core::config {

// A typed flag whose value is read live through a function on every access, so it always gives the
// value in force: the item's default before the remote fetch, the remote value after it.
template <class T>
class Feature {
 public:
  using ValueFunc = std::function<T()>;

  explicit Feature(ValueFunc valueFunc) : valueFunc_(std::move(valueFunc)) {
    if (!valueFunc_) throw std::invalid_argument("valueFunc");
  }

  // A failure of the read reaches the caller.
  T Value() const { return valueFunc_(); }
  T IsEnabled() const { return valueFunc_(); }

  // The common way to read a flag: never fails, gives T's default when the read does.
  operator T() const noexcept {
    try {
      return valueFunc_();
    } catch (...) {
      return T{};
    }
  }

  // "True"/"False", numbers as written, lists as "[a, b]"; "null" when the read fails.
  std::string ToString() const {
    try {
      return Text(valueFunc_());
    } catch (...) {
      return "null";
    }
  }

 private:
  template <class U>
  static std::string Text(const U& v) {
    if constexpr (std::is_same_v<U, bool>) {
      return v ? "True" : "False";
    } else if constexpr (std::is_same_v<U, std::string>) {
      return v;
    } else if constexpr (std::is_arithmetic_v<U>) {
      return fmt::format("{}", v);
    } else {
      std::string out = "[";
      for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Text(v[i]);
      return out + "]";
    }
  }

  ValueFunc valueFunc_;
};

}  // namespace core::config
