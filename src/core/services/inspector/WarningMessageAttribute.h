#pragma once
#include <string>
#include <utility>

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a warning shown above a field. The game only
// keeps its arguments.
struct WarningMessageAttribute {
  explicit WarningMessageAttribute(std::string message) : message(std::move(message)) {}
  std::string message;
};

}  // namespace core::services::inspector
