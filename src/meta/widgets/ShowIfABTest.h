#pragma once
#include <string>

#include "core/services/OrvanePellix.h"
#include "engine/scene/Component.h"

namespace core::config {
class FeatureConfiguration;
}  // namespace core::config

namespace meta::widgets {

// Shows its object while a bool feature flag, named in `featureName`, differs from `not`, and removes it
// for good when they are equal. Decided once the SDK has started; until then the object shows only when
// `not` is set. A wrong name or type is logged and leaves the object as it is.
class ShowIfABTest : public engine::scene::Comp<ShowIfABTest> {
 public:
  std::string featureName;
  bool not_ = false;  // `not` is a keyword here

  void Start() override;
  void OnDestroy() override;
  // Applies the flag of `config`; the error logged when it cannot, else empty.
  std::string Apply(core::config::FeatureConfiguration* config);

 private:
  core::services::OrvanePellix::InitSubscription subscription_ = 0;
};

}  // namespace meta::widgets
