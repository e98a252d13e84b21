#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/offerwall/AlmediaOffer.h"

namespace engine::ui {
class Label;
}
namespace core::controller {
class GameController;
}

namespace meta::offerwall {

// The rewards partner in the game scene: the entry button, the window that offers the account link
// every few games, the hand-off to the browser, the return by deep link, the not-linked notice and the
// one-time reward. Everything stays hidden while the feature is off.
class AlmediaManager : public engine::scene::Comp<AlmediaManager> {
 public:
  AlmediaManager() = default;
  AlmediaManager(const AlmediaManager&) = delete;

  static constexpr const char* kPlacement = "reward_hub";
  static constexpr const char* kCampaign = "freecash_link_orvane_brakmor_aos";
  static constexpr float kNotLinkedDelay = 0.5f;  // real seconds after coming back
  static constexpr float kRevenue = 1.5f;         // USD per linked account

  std::vector<engine::scene::Ref<engine::scene::Object>> buttonObjects;
  std::vector<engine::scene::Ref<engine::scene::Object>> windowObjects;
  engine::scene::Ref<engine::scene::Object> rewardWindow;
  engine::scene::Ref<engine::scene::Object> notLinkedWindow;
  engine::scene::Ref<engine::ui::Label> debugLinkLabel;  // optional: shows the generated link
  AlmediaRewardDef def;
  std::string linkPage;  // the partner's site, "https://host"; empty: no link is made
  std::string offerId;   // the partner's sub1

  // Bound to the buttons.
  void OpenWindow();
  void OpenGeneratedLink();
  void CloseWindow();
  void ClaimReward();
  void ClosePopup();

  void OnDeepLinkActivated(const std::string& url);
  // The account-link page with this player's ids, handed over once the ids are known (at once here).
  void GenerateAlmediaLink(const std::function<void(const std::string&)>& callback) const;
  // Through the platform's browsable VIEW intent, else the plain opener.
  static void OpenLinkNative(const std::string& url);

  bool awaitingLinkResult() const { return awaitingLinkResult_; }
  bool autoPopupVisible() const { return autoPopupVisible_; }
  AlmediaOffer Offer() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  // Forgets the process's cold-start link (a new session).
  static void ResetProcessState();

 private:
  void TrySubscribe();
  void OnDataLoaded();
  void UpdateButtonVisibility();
  void TryShowWindow();
  AlmediaFacts Facts() const;
  bool IsRewardClaimed() const;
  static bool HasAdsConsentForThirdPartySharing();
  static void TrackEvent(const char* name);
  void ComeBack();
  engine::scene::Routine WaitForGameController();
  engine::scene::Routine DelayedFailCheck();
  static void SetAll(const std::vector<engine::scene::Ref<engine::scene::Object>>& objects, bool active);

  int lastWindowShownAtGame_ = -1;
  bool subscribed_ = false;
  uint64_t waitRoutine_ = 0;
  bool awaitingLinkResult_ = false;
  bool autoPopupVisible_ = false;
  engine::scene::Subscription deepLinks_;
  std::vector<engine::scene::Subscription> controller_;
  static inline bool coldStartProcessed_ = false;
  static inline std::optional<std::string> pendingDeepLink_;
};

}  // namespace meta::offerwall
