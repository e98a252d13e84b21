#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/GoogleChromePromotionLocalisation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/browserpromo/GoogleChromePromotionManager.h"

namespace meta::browserpromo {

// The browser promotion's owner of state and screens. The first one made keeps itself across scene
// loads; later ones remove themselves. Once the SDK is ready and the promotion is active, the banner
// shows; its full-screen steps freeze the game (time scale 0) while they are up.
class GoogleChromePromotionBehaviour : public engine::scene::Comp<GoogleChromePromotionBehaviour> {
 public:
  GoogleChromePromotionBehaviour() = default;
  GoogleChromePromotionBehaviour(const GoogleChromePromotionBehaviour&) = delete;

  enum class State {
    NotInitialized = 0,
    DisplayBanner = 1,
    DisplayPromotionScreen = 2,
    DisplayClaimingRewardScreen = 3,
    DisplayNotDefaultBrowserScreen = 4,
    DisplayRewardScreen = 5,
    Closed = 6
  };
  static constexpr int kCoinReward = 100000;   // variant 1 only
  static constexpr float kRewardDelay = 0.5f;  // real seconds after the reward screen closes

  struct Parameters {
    core::services::GoogleChromePromotionLocalisation localisation;
    std::function<void()> download;
    std::function<void(std::function<void(bool)>)> claimReward;
    std::function<void()> openBrowserSettings;
    std::function<void()> onDisplayPromotionScreen;
    std::string countryCode;
  };

  // Set by the scene: the banner variants and the four screens (hidden until shown), and how the
  // texts reach their labels.
  std::vector<engine::scene::Ref<engine::scene::Object>> popupVariants;
  engine::scene::Ref<engine::scene::Object> promotionScreen, claimingRewardScreen, notDefaultBrowserScreen,
      rewardScreen;
  std::function<void(const core::services::GoogleChromePromotionLocalisation&)> applyTexts;
  // Shown only in the variant that pays coins.
  std::vector<engine::scene::Ref<engine::scene::Object>> coinRewardObjects;
  PromotionAddresses addresses;
  // Whether the banner may show now (the scene's: only over the drawing screen); unset: always.
  std::function<bool()> bannerAllowed;

  static bool IsBlockingPopupActive();
  static GoogleChromePromotionBehaviour* Instance();
  State state() const { return state_; }
  GoogleChromePromotionManager* manager() const { return manager_.get(); }

  void Initialize(Parameters parameters);
  void TriggerDownload();
  void EnableBanner();
  void HideBanner();
  void DisplayPromotionScreen();
  void HidePromotionScreen();
  void DisplayClaimingRewardScreen();
  void HideClaimingRewardScreen();
  void DisplayNotDefaultBrowserScreen();
  void HideNotDefaultBrowserScreen();
  void DisplayRewardScreen();
  void HideRewardScreen();
  void ClaimRewardCallback(bool granted);
  // The claiming screen's buttons.
  void Claim();
  void OpenBrowserSettings();

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;
  void OnPause(bool paused) override;

 private:
  void OnSdkReady(const std::string& countryCode);
  void Show(engine::scene::Ref<engine::scene::Object>& screen, State state);
  void Hide(engine::scene::Ref<engine::scene::Object>& screen);
  void ReturnToApp();
  void ShowBannerWhereAllowed();
  void PayOwedReward();
  static int Variant();

  State state_ = State::NotInitialized;
  std::unique_ptr<GoogleChromePromotionManager> manager_;
  std::unique_ptr<Parameters> parameters_;
  engine::scene::Subscription deepLinks_;
  uint64_t sdkSubscription_ = 0;
  bool payWhenLoaded_ = false;
  engine::scene::Ref<engine::scene::Object>
      banner_;  // the variant shown, while it is wanted  // a claim from an earlier run is still to be paid
  static inline engine::scene::Ref<GoogleChromePromotionBehaviour> instance_;
};

}  // namespace meta::browserpromo
