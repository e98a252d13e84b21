#pragma once
#include <functional>
#include <string>

#include "engine/scene/Event.h"
#include "platform/sdk/AdPresenter.h"

namespace platform::sdk {

struct AdFormatSettings {
  float loadSeconds = 0.5f;    // real seconds from a load request to ready (or to no fill)
  float countdownSeconds = 0;  // full-screen formats: seconds before close is allowed
  bool fullScreen = false;
  bool rewarded = false;
  bool closeEarly = false;  // close is allowed during the countdown, forfeiting the reward
  static AdFormatSettings For(AdFormat format);
};

enum class AdState { empty, loading, ready, showing, noFill };

// One test ad of one format, as logic: load, ready, show, countdown, close, reward. Full-screen ads
// reload by themselves after closing. With no presenter a full-screen ad plays its countdown unseen
// and closes itself at the end, as if watched.
class AdUnit {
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
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  AdFormat Format() const { return format_; }
  const AdView& View() const { return view_; }

  engine::scene::Event<bool> availabilityChanged;  // ready or not
  engine::scene::Event<> shown;

 private:
  void SetState(AdState state);
  void Finish(bool completed);

  AdFormat format_;
  AdFormatSettings settings_;
  AdPresenter* presenter_ = nullptr;
  AdState state_ = AdState::empty;
  bool noFill_ = false;
  float loadLeft_ = 0;
  AdView view_;
  Done done_;
};

}  // namespace platform::sdk
