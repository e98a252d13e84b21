#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace platform::sdk {

// The remote configuration as delivered: a JSON object of items by class name, plus "cohort".
// On the desktop it comes from a packaged file or one the player names; it never changes during a run.
class RemoteConfig {
 public:
  struct Loaded {
    engine::json::Value root;  // an object when error is empty
    std::string source;        // what was read, for messages
    std::string error;         // why nothing could be used; the game must not start on it
    bool ok() const { return error.empty(); }
  };

  // A packaged configuration by name ("standard" reads assets/remote-configs/standard.json) or, when
  // there is none of that name, a file path. Missing, unreadable, malformed or non-object text gives
  // an error that names the source, and what stands there when it is no regular file (a named pipe is
  // never waited on).
  static constexpr size_t kMaxBytes = 16u << 20;  // a larger file is refused unread past this
  static Loaded Load(std::string_view nameOrFile);
  static Loaded Parse(std::string_view text, std::string source);

  void Set(engine::json::Value root);
  const engine::json::Value& Root() const { return root_; }
  // The item of that class name; null when absent.
  const engine::json::Value* Item(std::string_view className) const;
  // The player's cohort; empty when the configuration names none.
  std::string Cohort() const;

  static constexpr std::string_view kCohortKey = "cohort";
  // The browser promotion's texts, a list of entries by language.
  static constexpr std::string_view kPromotionTextsKey = "promotionTexts";

 private:
  engine::json::Value root_ = engine::json::Value::MakeObject();
};

}  // namespace platform::sdk
