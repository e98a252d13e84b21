#pragma once
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace core::save {

struct RandomExtensions {
  // In-place Fisher-Yates in a fixed order: for n from the length down to 2, k = a draw in [0, n), then
  // n - 1 and k swap. A length L draws exactly L - 1 numbers, so one seed always gives one permutation.
  template <class T>
  static void Shuffle(engine::base::Random& rng, std::span<T> items) {
    for (size_t n = items.size(); n >= 2;) {
      const size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(n)));
      --n;
      std::swap(items[n], items[k]);
    }
  }
  template <class T>
  static void Shuffle(engine::base::Random& rng, std::vector<T>& items) {
    Shuffle(rng, std::span<T>(items));
  }
};

}  // namespace core::save
