#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace platform::links {

// The scheme that the game is registered for: "inkcart://...".
inline constexpr const char* kScheme = "inkcart";

// The app's deep links: the one it was started with, and those that reach it while it runs. One per
// process; main thread only.
class DeepLinks {
 public:
  static DeepLinks& Get();

  // The link the app was started with; empty when none.
  const std::string& LaunchUrl() const { return launchUrl_; }
  void SetLaunchUrl(std::string url) { launchUrl_ = std::move(url); }

  // Raised with each link that arrives while the app runs.
  engine::scene::Event<const std::string&> activated;
  void Deliver(const std::string& url) { activated.Raise(url); }

  // Forgets the launch link and every handler (a new session).
  void Reset();

 private:
  std::string launchUrl_;
};

// The longest link that comes in, at a start or from a later one, in bytes.
inline constexpr size_t kMaxLinkBytes = 4096;

// One line of printable ASCII of at most kMaxLinkBytes, as a link must be to come in.
bool IsPlainLink(std::string_view text);
// Why a link does not come in, for the log or the player; empty when it does.
std::string LinkRefusal(std::string_view text);

// The link without its query and fragment, for logs: the query may carry ids.
std::string WithoutQuery(std::string_view url);

}  // namespace platform::links
