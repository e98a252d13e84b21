#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/links/LinkInbox.h"

namespace platform::prefs {
class FilePreferences;
}
namespace core::save {
class SaveManager;
}
namespace arbo {
class ArboAdNetwork;
}
namespace core::config {
class FeatureManager;
class RemoteConfigsLoader;
}  // namespace core::config

namespace app {

// One running game on one data folder, with or without a window: the preference store (refusing a second
// game on the folder), the save store, sound and the scenes. The window and playtest both drive it.
class Session {
 public:
  // Null, with `error` set to one line for the player, when the game cannot start.
  static std::unique_ptr<Session> Start(const Options& options, std::string& error);
  ~Session();
  Session(const Session&) = delete;

  // One frame: the interface takes the pointer first, then the engine runs, then input's edges clear.
  void Frame(float realSeconds, glm::ivec2 screenPx);

  // The options with the data folder resolved.
  const Options& options() const { return options_; }

 private:
  explicit Session(Options options);
  bool StartAdNetwork(std::string& error);
  void OpenLinks();
  Options options_;
  std::unique_ptr<platform::prefs::FilePreferences> prefs_;
  std::unique_ptr<core::save::SaveManager> saves_;
  // Outlive every scene load: the flag holder and the configuration items the flags read.
  std::unique_ptr<core::config::FeatureManager> features_;
  std::unique_ptr<core::config::RemoteConfigsLoader> configs_;
  // The SDK's source of interstitials and rewarded videos, or the network that hears its signals.
  std::unique_ptr<arbo::ArboAdNetwork> adNetwork_;
  // Links that a later start, or the system, hands to this game.
  platform::links::LinkInbox inbox_;
  // Real seconds since a failed flush was last tried again (a full disk may be freed while it runs).
  float sinceFlushRetry_ = 0;
  static constexpr float kFlushRetrySeconds = 5;
};

}  // namespace app
