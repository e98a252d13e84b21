#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/json/Json.h"

namespace platform::sdk {

struct AnalyticsLogSettings {
  std::filesystem::path file;    // empty: nothing is kept
  size_t maxBytes = 512 * 1024;  // the file never grows beyond this
};

// The analytics events, one JSON object a line, kept on this machine only. When a line would pass the
// bound, the oldest lines are dropped until the file is at most half full, so the newest survive.
class AnalyticsLog {
 public:
  explicit AnalyticsLog(AnalyticsLogSettings settings = {}) : settings_(std::move(settings)) {}

  // Appends {"time", "event", "properties"} when the player consented; false when nothing was written
  // (no consent, no file, a line longer than the bound, or a failed write, which is logged once).
  bool Write(std::string_view event, const engine::json::Value& properties, bool consent);
  size_t SizeBytes() const;
  const std::filesystem::path& File() const { return settings_.file; }

  static constexpr const char* kFileName = "analytics.jsonl";

 private:
  bool MakeRoom(size_t incoming);
  void Fail(const std::string& why);

  AnalyticsLogSettings settings_;
  bool warned_ = false;
};

}  // namespace platform::sdk
