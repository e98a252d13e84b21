/*
 * Turns encoded type names into readable text through the C++ ABI demangler; the short form is
 * what follows the last "::".
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::base {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free has to release it.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine::base
