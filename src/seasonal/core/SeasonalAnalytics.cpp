/*
 * Keeps key-value pairs in a vector searched from the front: a replaced value keeps its first
 * position, and a later Set can invalidate Find's pointer.
 */
#include "seasonal/core/SeasonalAnalytics.h"

namespace seasonal::core {

Params& Params::Set(std::string_view key, ParamValue value) {
  for (auto& [k, v] : items_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  items_.emplace_back(std::string(key), std::move(value));
  return *this;
}

const ParamValue* Params::Find(std::string_view key) const {
  for (auto& [k, v] : items_)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace seasonal::core
