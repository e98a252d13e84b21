#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace arbo {

// The ad network's one levelled logger. Any thread may log and change the settings; a custom sink is
// called on the logging thread, so it must be safe to call from any thread.
class ArboLogger {
 public:
  enum class LogLevel { None = 0, Error = 1, Warning = 2, Debug = 3 };

  class ICustomLogger {
   public:
    virtual ~ICustomLogger() = default;
    virtual void Log(const std::string& tag, const std::string& message, LogLevel level) = 0;
  };

  static constexpr const char* TAG = "[ArboSdk]";

  static LogLevel CurrentLogLevel();
  static void SetCurrentLogLevel(LogLevel level);
  // Null routes messages to the engine's log again.
  static std::shared_ptr<ICustomLogger> CustomLogger();
  static void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

  static void LogError(std::string_view message) { Log(message, LogLevel::Error); }
  static void LogWarning(std::string_view message) { Log(message, LogLevel::Warning); }
  static void LogDebug(std::string_view message) { Log(message, LogLevel::Debug); }
  static void Log(std::string_view message, LogLevel level);
};

}  // namespace arbo
