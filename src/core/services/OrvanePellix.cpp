#include "core/services/OrvanePellix.h"

namespace core::services {

using platform::sdk::Sdk;

OrvanePellix::InitSubscription OrvanePellix::SubscribeOnInitFinishedEvent(InitFinished onInitFinished) {
  if (!onInitFinished) return 0;
  return Sdk::Get().SubscribeInitFinished(
      [cb = std::move(onInitFinished)](const platform::sdk::InitResult& r) {
        cb(OrvanePellixInitCallbackResult(r));
      });
}

void OrvanePellix::UnSubscribeOnInitFinishedEvent(InitSubscription id) {
  Sdk::Get().UnsubscribeInitFinished(id);
}

std::string OrvanePellix::GetPlayerCohortName() {
  std::string cohort = Sdk::Get().remoteConfig.Cohort();
  return cohort.empty() ? "Default" : cohort;
}

}  // namespace core::services
