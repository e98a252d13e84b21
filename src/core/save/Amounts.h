#pragma once
#include <algorithm>
#include <cstdint>

namespace core::save {

// The most of any currency (coins, gems, skip-its, hammers, league stars) that a player can hold. Well
// under INT_MAX, so that a balance near the top plus any one reward still fits in an int before it is
// held at the top.
inline constexpr int kMaxAmount = 1'000'000'000;

// Held within [0, kMaxAmount]; takes any integer, so a sum or product worked out in 64 bits lands here.
constexpr int ClampAmount(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, kMaxAmount));
}

// a + b without wrapping, held within [0, kMaxAmount].
constexpr int AddAmount(int a, int b) { return ClampAmount(int64_t{a} + int64_t{b}); }

// A number of a reward or price from a float (a multiplied reward), held within [0, kMaxAmount]; NaN is 0.
constexpr int AmountOf(double value) {
  if (!(value > 0)) return 0;
  return value >= kMaxAmount ? kMaxAmount : static_cast<int>(value);
}

}  // namespace core::save
