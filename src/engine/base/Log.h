#pragma once
#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::base {

enum class LogLevel { debug, info, warning, error, none };

// The levelled engine log. Lines go to stderr unless a sink is set; tests set one to read them back.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // Replaces the output; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
  static void Write(LogLevel level, std::string_view line);

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) {
    if (Level() <= LogLevel::debug) Write(LogLevel::debug, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    if (Level() <= LogLevel::info) Write(LogLevel::info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    if (Level() <= LogLevel::warning) Write(LogLevel::warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    if (Level() <= LogLevel::error) Write(LogLevel::error, fmt::format(f, std::forward<A>(a)...));
  }
};

}  // namespace engine::base
