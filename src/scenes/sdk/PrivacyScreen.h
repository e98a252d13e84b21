#pragma once
#include <functional>
#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/sdk/Privacy.h"

namespace engine::scene {
class Object;
}

namespace scenes::sdk {

// The privacy choice over everything: "PrivacyAcceptButton" consents to the analytics log and to
// personalised ads, "PrivacyDeclineButton" to neither, and "PrivacySaveButton" to what the switches
// "PrivacyAnalyticsToggle" and "PrivacyAdsToggle" say (they start at the current choice). Nothing behind it
// can be tapped until the player chooses; the choice goes to the SDK's privacy, which stores it.
class PrivacyScreen : public engine::scene::Comp<PrivacyScreen>, public platform::sdk::PrivacyPresenter {
 public:
  PrivacyScreen() = default;
  PrivacyScreen(const PrivacyScreen&) = delete;  // a presenter is registered by address: never cloned

  // Presents this privacy's choice from now until this component is destroyed, and reads it out to
  // test tools as "privacy.chosen", "privacy.analytics" and "privacy.ads" (0 or 1).
  void Present(platform::sdk::Privacy& privacy);

  void ShowPrivacyChoice(const platform::sdk::ConsentChoice& current,
                         std::function<void(platform::sdk::ConsentChoice)> onChosen) override;
  bool IsShown() const { return static_cast<bool>(view_); }
  void OnDestroy() override;

 private:
  void Choose(platform::sdk::ConsentChoice choice);

  platform::sdk::Privacy* privacy_ = nullptr;
  std::function<void(platform::sdk::ConsentChoice)> onChosen_;
  engine::scene::Ref<engine::scene::Object> view_;
  std::vector<engine::base::Watch::Handle> watches_;
};

}  // namespace scenes::sdk
