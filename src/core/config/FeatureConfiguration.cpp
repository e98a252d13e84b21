/*
 * Turns each entry of the feature list into a reader that takes one field from the loader's
 * current item, and answers questions about a flag by its name. The two lookups by name share one
 * pattern: a small visitor goes through Describe, meets the flags in list order, and keeps the
 * result of the first whose name matches. Neither lookup stores anything between calls, so each
 * answer reflects the items held at that moment.
 */
#include "core/config/FeatureConfiguration.h"

#include <type_traits>

#include "core/config/RemoteConfigsLoader.h"

namespace core::config {

// Each list entry becomes one static function, whose address the flag of that name is built with.
// It returns the field by value, so the result stays valid when the loader later swaps the item.
// Get throws when the item is absent, and nothing in the reader catches that.
#define INKCART_DEFINE_FEATURE(name, type, item, field) \
  type FeatureConfiguration::Read_##name() { return RemoteConfigsLoader::Get<::core::config::item>().field; }
INKCART_FEATURES(INKCART_DEFINE_FEATURE)
#undef INKCART_DEFINE_FEATURE

namespace {
// Visitor behind GetFeatureIsEnabled. An empty found means that no flag has matched yet, which
// differs from false, a match that is off or could not be read.
struct EnabledLookup {
  std::string_view name;
  std::optional<bool> found;
  template <class T>
  void operator()(const char* flagName, const Feature<T>& flag) {
    // The comparison is by content and case-sensitive; after a match, the remaining flags are
    // passed over without being read.
    if (found || name != flagName) return;
    // Set before the read, so a flag that is neither bool nor int, or one whose read throws, ends
    // as false.
    found = false;
    try {
      if constexpr (std::is_same_v<T, bool>) found = flag.IsEnabled();
      // An int flag counts as on only above zero: 1 gives true, 0 and -1 give false.
      if constexpr (std::is_same_v<T, int>) found = flag.IsEnabled() > 0;
    } catch (...) {
    }
  }
};

// Visitor behind ValueText. It works for every flag type through ToString and catches nothing, so
// an exception from a read reaches the caller.
struct TextLookup {
  std::string_view name;
  std::optional<std::string> found;
  template <class T>
  void operator()(const char* flagName, const Feature<T>& flag) {
    if (!found && name == flagName) found = flag.ToString();
  }
};
}  // namespace

bool FeatureConfiguration::GetFeatureIsEnabled(std::string_view featureName) const {
  EnabledLookup lookup{featureName, {}};
  // Describe is not const because it passes the flags as plain members. The lookup takes them by
  // const reference, so casting const away changes nothing in the configuration.
  const_cast<FeatureConfiguration*>(this)->Describe(lookup);
  return lookup.found.value_or(false);
}

std::optional<std::string> FeatureConfiguration::ValueText(std::string_view featureName) const {
  TextLookup lookup{featureName, {}};
  const_cast<FeatureConfiguration*>(this)->Describe(lookup);
  return lookup.found;
}

}  // namespace core::config
