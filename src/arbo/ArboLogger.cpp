/*
 * Filters messages by level, then hands each to the custom sink if one is set, or else to the
 * engine's log. The level is atomic and the sink has its own lock.
 */
#include "arbo/ArboLogger.h"

#include <mutex>

#include "engine/base/Log.h"

namespace arbo {
namespace {
std::atomic<ArboLogger::LogLevel> g_level{ArboLogger::LogLevel::Debug};
std::mutex g_sinkMutex;
std::shared_ptr<ArboLogger::ICustomLogger> g_sink;
}  // namespace

ArboLogger::LogLevel ArboLogger::CurrentLogLevel() { return g_level.load(); }
void ArboLogger::SetCurrentLogLevel(LogLevel level) { g_level.store(level); }

std::shared_ptr<ArboLogger::ICustomLogger> ArboLogger::CustomLogger() {
  std::lock_guard lock(g_sinkMutex);
  // The returned copy shares ownership, so a sink replaced during a call lives until that call
  // ends.
  return g_sink;
}

void ArboLogger::SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
  std::lock_guard lock(g_sinkMutex);
  g_sink = std::move(logger);
}

void ArboLogger::Log(std::string_view message, LogLevel level) {
  const LogLevel threshold = CurrentLogLevel();
  // Higher values are more detailed: at Warning (2), Error (1) passes and Debug (3) is dropped.
  if (level == LogLevel::None || threshold == LogLevel::None || threshold < level) return;
  if (auto sink = CustomLogger()) {  // called outside the lock: a sink may log again
    sink->Log(TAG, std::string(message), level);
    return;
  }
  using engine::base::Log;
  switch (level) {
    case LogLevel::Error: Log::Error("{} {}", TAG, message); break;
    case LogLevel::Warning: Log::Warning("{} {}", TAG, message); break;
    default: Log::Info("{} {}", TAG, message); break;
  }
}

}  // namespace arbo
