/*
 * Appends consented events to a size-bounded file, one JSON line each. Write checks the bound
 * first and calls MakeRoom to drop old lines when needed; failures end in Fail.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <deque>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/time/DateTime.h"

namespace platform::sdk {

namespace fs = std::filesystem;
using engine::json::Value;

size_t AnalyticsLog::SizeBytes() const {
  std::error_code ec;
  const auto size = fs::file_size(settings_.file, ec);
  // A file that does not exist yet counts as empty.
  return ec ? 0 : static_cast<size_t>(size);
}

bool AnalyticsLog::Write(std::string_view event, const Value& properties, bool consent) {
  if (!consent || settings_.file.empty()) return false;
  Value line = Value::MakeObject();
  line.Set("time", engine::time::Clock::UtcNow().ToIso() + "Z");
  line.Set("event", std::string(event));
  line.Set("properties", properties.IsObject() ? properties : Value::MakeObject());
  const std::string text = engine::json::Dump(line) + "\n";
  // Tested before MakeRoom, which would otherwise discard old lines for an event that can never
  // fit.
  if (text.size() > settings_.maxBytes) {
    Fail("an event of " + std::to_string(text.size()) + " bytes is larger than the log's bound");
    return false;
  }
  if (SizeBytes() + text.size() > settings_.maxBytes && !MakeRoom(text.size())) return false;
  std::error_code ec;
  // The error is not read here; a missing directory shows up as a failed write below.
  fs::create_directories(settings_.file.parent_path(), ec);
  std::ofstream out(settings_.file, std::ios::binary | std::ios::app);
  out << text;
  // Buffered text may fail only when flushed, so this must come before the test.
  out.flush();
  if (!out) {
    Fail("cannot append to " + settings_.file.string());
    return false;
  }
  return true;
}

// Keeps the newest lines that, with the incoming one, fill at most half the bound. Written to a
// temporary file and renamed, so a failure leaves the old log whole.
bool AnalyticsLog::MakeRoom(size_t incoming) {
  std::ifstream in(settings_.file, std::ios::binary);
  std::deque<std::string> lines;
  size_t kept = 0;
  for (std::string l; std::getline(in, l);) {
    lines.push_back(l + "\n");
    kept += lines.back().size();
  }
  in.close();
  // With a bound of 1000 and 200 incoming, 300 bytes of old lines may stay; with 600 incoming,
  // none. The comparison keeps the unsigned subtraction from wrapping.
  const size_t budget = settings_.maxBytes / 2 > incoming ? settings_.maxBytes / 2 - incoming : 0;
  while (!lines.empty() && kept > budget) {
    kept -= lines.front().size();
    lines.pop_front();
  }
  const fs::path temp = settings_.file.string() + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l;
    out.flush();
    if (!out) {
      Fail("cannot write " + temp.string());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, settings_.file, ec);
  if (ec) Fail("cannot replace " + settings_.file.string() + ": " + ec.message());
  return !ec;
}

void AnalyticsLog::Fail(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  engine::base::Log::Warning("Analytics log: {}; events are dropped", why);
}

}  // namespace platform::sdk
