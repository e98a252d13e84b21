#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/config/Feature.h"
#include "core/config/FeatureList.h"

namespace core::config {

// The set of all feature flags. Each flag reads one field of the loader's current item when read, so
// any number of configurations agree at all times.
class FeatureConfiguration {
 public:
  static constexpr size_t kCount = 156;

  bool simulateNoConsent = false;  // the loader then fetches default items only

#define INKCART_DECLARE_FEATURE(name, type, item, field) \
 private:                                                \
  static type Read_##name();                             \
                                                         \
 public:                                                 \
  Feature<type> name{&Read_##name};
  INKCART_FEATURES(INKCART_DECLARE_FEATURE)
#undef INKCART_DECLARE_FEATURE

  // The flags in order, as v("name", flag).
  template <class V>
  void Describe(V& v) {
#define INKCART_VISIT_FEATURE(name, type, item, field) v(#name, name);
    INKCART_FEATURES(INKCART_VISIT_FEATURE)
#undef INKCART_VISIT_FEATURE
  }

  // By exact name: a bool flag's value, an int flag's value > 0; false for other types, unknown names
  // and failed reads.
  bool GetFeatureIsEnabled(std::string_view featureName) const;
  // The flag's current value as text; nullopt for an unknown name.
  std::optional<std::string> ValueText(std::string_view featureName) const;
};

}  // namespace core::config
