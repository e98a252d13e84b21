/*
 * Collects what the ad network logs so that a test can search it, and resets the logger
 * afterwards. One mutex guards the lines and the last tag, so other threads may go on logging
 * while a test looks.
 */
#pragma once
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "arbo/ArboLogger.h"

namespace arbo::testing {

// Installs itself as the ad network's sink while alive; any thread may log into it.
class ArboLogCapture : public ArboLogger::ICustomLogger {
 public:
  struct Line {
    std::string message;
    ArboLogger::LogLevel level;
  };

  static std::shared_ptr<ArboLogCapture> Install() {
    auto capture = std::make_shared<ArboLogCapture>();
    ArboLogger::SetCustomLogger(capture);
    return capture;
  }
  ~ArboLogCapture() override = default;

  void Log(const std::string& tag, const std::string& message, ArboLogger::LogLevel level) override {
    std::lock_guard lock(mutex_);
    lastTag_ = tag;
    lines_.push_back({message, level});
  }
  bool Has(std::string_view text, ArboLogger::LogLevel level) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
      return l.level == level && l.message.find(text) != l.message.npos;
    });
  }
  // Returns a copy, because a reference would be read after the lock has been released.
  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::string LastTag() const {
    std::lock_guard lock(mutex_);
    return lastTag_;
  }

 private:
  // Mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  std::string lastTag_;
};

// Restores the logger's settings after a test.
struct ArboLoggerScope {
  // Sets fixed values, no sink and level Debug, and not the ones found when the scope began.
  ~ArboLoggerScope() {
    ArboLogger::SetCustomLogger(nullptr);
    ArboLogger::SetCurrentLogLevel(ArboLogger::LogLevel::Debug);
  }
};

}  // namespace arbo::testing
