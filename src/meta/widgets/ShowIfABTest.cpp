/*
 * Holds an object in a provisional state until the SDK reports that it has started, then looks up
 * the named flag and shows or destroys the object. The subscription id is nonzero just while the
 * callback is pending, which tells OnDestroy whether to unsubscribe.
 */
#include "meta/widgets/ShowIfABTest.h"

#include <optional>
#include <type_traits>

#include "core/config/FeatureManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace meta::widgets {

using core::services::OrvanePellix;
using engine::scene::Ref;

void ShowIfABTest::Start() {
  object().SetActive(not_);
  subscription_ = OrvanePellix::SubscribeOnInitFinishedEvent(
      [self = Ref<ShowIfABTest>(this)](const core::services::OrvanePellixInitCallbackResult&) {
        if (!self) return;
        // Cleared before Apply, which may destroy this object and so lead to OnDestroy.
        self->subscription_ = 0;
        self->Apply(core::config::FeatureManager::Config());
      });
}

void ShowIfABTest::OnDestroy() {
  if (subscription_) OrvanePellix::UnSubscribeOnInitFinishedEvent(subscription_);
  subscription_ = 0;
}

std::string ShowIfABTest::Apply(core::config::FeatureConfiguration* config) {
  auto fail = [](std::string message) {
    engine::base::Log::Error("{}", message);
    return message;
  };
  if (!config || featureName.empty()) return fail("FeatureConfiguration or featureName are not set.");
  bool found = false;
  std::optional<bool> value;
  // Describe hands over features of differing types, hence the generic lambda. The first matching
  // name wins; `found` and `value` stay separate so that an unknown name and an unreadable flag
  // give different errors.
  auto visit = [&](const char* name, const auto& feature) {
    if (found || featureName != name) return;
    found = true;
    using F = std::decay_t<decltype(feature)>;
    if constexpr (std::is_same_v<F, core::config::Feature<bool>>) {
      try {
        value = feature.Value();
      } catch (...) {
      }
    }
  };
  config->Describe(visit);
  if (!found) return fail("Feature '" + featureName + "' not found in FeatureConfiguration.");
  if (!value) return fail("Feature '" + featureName + "' is not Feature<bool> or failed to get value.");
  // With `not_` unset, true shows and false destroys; with it set, the reverse.
  object().SetActive(*value != not_);
  if (*value == not_) object().Destroy();
  return {};
}

}  // namespace meta::widgets
