#pragma once
#include <string_view>

namespace core::services {

// The SDK's own log, by module.
class OrvaneLog {
 public:
  enum class Module { CORE = 0, ADS = 1, ANALYTICS = 2, PRIVACY = 3, REMOTE_CONFIG = 4 };
  static void LogWarning(Module module, std::string_view tag, std::string_view message);
  static const char* ModuleName(Module module);
};

}  // namespace core::services
