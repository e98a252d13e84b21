/*
 * Swaps in a log sink that copies warnings and errors into a public vector, which Contains
 * searches by substring; nested captures must end innermost first.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace support {

// Collects warning and error lines while alive, restoring the previous sink after.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so the capture must stay where it was built.
    previous_ = engine::base::Log::SetSink([this](engine::base::LogLevel level, std::string_view line) {
      if (level >= engine::base::LogLevel::warning) lines.emplace_back(line);
    });
  }
  ~LogCapture() { engine::base::Log::SetSink(previous_); }

  bool Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
  }

  std::vector<std::string> lines;

 private:
  engine::base::Log::Sink previous_;
};

}  // namespace support
