#pragma once
#include <functional>

#include "engine/scene/Event.h"

namespace platform::prefs {
class Preferences;
}

namespace platform::sdk {

struct ConsentChoice {
  bool ads = false;        // personalised ads
  bool analytics = false;  // the analytics log may be written
  bool operator==(const ConsentChoice&) const = default;
};

// The screen that lets the player choose; it calls onChosen once, when the player confirms.
class PrivacyPresenter {
 public:
  virtual ~PrivacyPresenter() = default;
  virtual void ShowPrivacyChoice(const ConsentChoice& current,
                                 std::function<void(ConsentChoice)> onChosen) = 0;
};

// The player's privacy choice, kept in the preference store. Nothing is consented until the player
// says so.
class Privacy {
 public:
  // store may be null: the choice then lasts for the run only.
  explicit Privacy(prefs::Preferences* store = nullptr);

  bool HasChosen() const;
  ConsentChoice Current() const;
  void Choose(ConsentChoice choice);

  // Opens the choice through the presenter; onClosed runs once the player chose, or at once when no
  // screen is set.
  void ShowSettings(std::function<void()> onClosed);
  void SetPresenter(PrivacyPresenter* presenter) { presenter_ = presenter; }

  bool IsAnalyticsEnforcementEnabled() const { return enforcement_; }
  void SetAnalyticsEnforcement(bool on) { enforcement_ = on; }

  engine::scene::Event<const ConsentChoice&> changed;

  static constexpr const char* kChosenKey = "sdk.privacy.chosen";
  static constexpr const char* kAdsKey = "sdk.privacy.ads";
  static constexpr const char* kAnalyticsKey = "sdk.privacy.analytics";

 private:
  prefs::Preferences* store_;
  PrivacyPresenter* presenter_ = nullptr;
  bool chosen_ = false;
  ConsentChoice choice_;
  bool enforcement_ = false;
};

}  // namespace platform::sdk
