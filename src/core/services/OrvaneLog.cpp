/*
 * Writes SDK warnings to the engine log as one line, so module ADS with tag "Banner" and message
 * "no fill" reads "[SDK ADS] Banner: no fill".
 */
#include "core/services/OrvaneLog.h"

#include "engine/base/Log.h"

namespace core::services {

const char* OrvaneLog::ModuleName(Module module) {
  switch (module) {
    case Module::CORE: return "CORE";
    case Module::ADS: return "ADS";
    case Module::ANALYTICS: return "ANALYTICS";
    case Module::PRIVACY: return "PRIVACY";
    case Module::REMOTE_CONFIG: return "REMOTE_CONFIG";
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer.
  return "?";
}

void OrvaneLog::LogWarning(Module module, std::string_view tag, std::string_view message) {
  engine::base::Log::Warning("[SDK {}] {}: {}", ModuleName(module), tag, message);
}

}  // namespace core::services
