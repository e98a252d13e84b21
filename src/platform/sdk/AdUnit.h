#pragma once
#include <functional>
#include <string>

#include "engine/scene/Event.h"
#include "platform/sdk/AdPresenter.h"
#include "platform/sdk/AdSource.h"
#include "platform/sdk/AnalyticsManager.h"

namespace platform::sdk {

struct AdFormatSettings {
  float loadSeconds = 0.5f;    // real seconds from a load request to ready (or to no fill)
  float countdownSeconds = 0;  // full-screen formats: seconds before close is allowed
  bool fullScreen = false;
  bool rewarded = false;
  bool closeEarly = false;  // close is allowed during the countdown, forfeiting the reward
  double testCpm = 0;       // the test ad's price, reported as its impression revenue
  float retrySeconds = 5;   // with a source: real seconds from no fill to the next load request
  static AdFormatSettings For(AdFormat format);
};

enum class AdState { empty, loading, ready, showing, noFill };

// One ad of one format, as logic: load, ready, show, countdown, close, reward. Full-screen ads
// reload by themselves after closing. With no presenter a full-screen ad plays its countdown unseen
// and closes itself at the end, as if watched. With a source the unit serves that source's ads instead
// of its test ad; the source draws them. Interstitial and rewarded units report each step to analytics.
class AdUnit : public AdSourceListener {
 public:
  // Full-screen: called once at close, completed = the countdown ran out (the reward, for rewarded
  // formats). Banner, native and rectangle: called once when displayed, with true.
  using Done = std::function<void(bool completed)>;

  AdUnit(AdFormat format, AdFormatSettings settings);

  void Load();
  AdState State() const { return state_; }
  bool IsReady() const { return state_ == AdState::ready; }
  bool IsShowing() const { return state_ == AdState::showing; }
  // False, and `done` is not called, when nothing is ready.
  bool Show(std::string placement, Done done, float x = 0, float y = 0);
  // The player's close; ignored while the countdown forbids it.
  void Close();
  // Takes a banner, native or rectangle ad off the screen. Ignored for full-screen ads.
  void Hide();
  void Tick(float realSeconds);

  void SetNoFill(bool noFill) { noFill_ = noFill; }
  void SetLoadSeconds(float seconds) { settings_.loadSeconds = seconds; }  // from the next load
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  // Asked at every show: whether the ad may be picked for the player.
  void SetPersonalisation(std::function<bool()> allowed) { personalised_ = std::move(allowed); }
  // Serves `source`'s ads from now on (null: the test ad again). The unit waits empty until Load.
  void UseSource(AdSource* source);
  bool HasSource() const { return source_ != nullptr; }
  // Null: nothing is reported. Impression ids are idPrefix, the format and a count of loads; the prefix
  // must differ between runs.
  void SetAnalytics(AnalyticsManager* analytics, std::string idPrefix) {
    analytics_ = analytics;
    idPrefix_ = std::move(idPrefix);
  }
  AdFormat Format() const { return format_; }
  const AdView& View() const { return view_; }
  const std::string& ImpressionId() const { return impressionId_; }

  void OnSourceLoaded(const AdSourceInfo& info) override;
  void OnSourceLoadFailed(int code, const std::string& message) override;
  void OnSourceDisplayed() override;
  void OnSourceClicked() override;
  void OnSourceImpression(const AdSourceInfo& info) override;
  void OnSourceHidden(bool rewardUser) override;

  engine::scene::Event<bool> availabilityChanged;  // ready or not
  engine::scene::Event<> shown;

 private:
  void SetState(AdState state);
  void Finish(bool completed);
  bool Reported() const;
  void ReportLoadRequest();
  void ReportLoaded(const AdSourceInfo& info);
  void ReportShown(bool failed);
  void ReportImpression(std::optional<double> revenue) const;
  void ReportClosed(bool completed);

  AdFormat format_;
  AdFormatSettings settings_;
  AdPresenter* presenter_ = nullptr;
  std::function<bool()> personalised_;
  AdState state_ = AdState::empty;
  bool noFill_ = false;
  float loadLeft_ = 0;
  AdView view_;
  Done done_;
  AdSource* source_ = nullptr;
  AnalyticsManager* analytics_ = nullptr;
  std::string impressionId_;  // of the ad loading, ready or showing
  AdSourceInfo loaded_;       // what the source said of it
  float shownSeconds_ = 0;    // real seconds on screen so far
  std::string idPrefix_;
  uint64_t loads_ = 0;
};

}  // namespace platform::sdk
