/*
 * Passes log lines to the sink, or to stderr when none is set. The mutex stays locked while the
 * sink runs, so a sink must not log or call SetSink itself. Write does not look at the level; the
 * header's templates filter before formatting.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::base {
namespace {
LogLevel g_level = LogLevel::info;
Log::Sink g_sink;
std::mutex g_mutex;  // the ad network logs from its plug-in thread

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
    case LogLevel::none: break;
  }
  return "";
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  // After the swap the parameter holds the previous sink.
  std::swap(g_sink, sink);
  return sink;
}

void Log::Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(g_mutex);
  if (g_sink) {
    g_sink(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine::base
