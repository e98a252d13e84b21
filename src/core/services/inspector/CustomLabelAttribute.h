#pragma once
#include <string>
#include <utility>

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a field shown under another label. The game
// only keeps its arguments.
struct CustomLabelAttribute {
  explicit CustomLabelAttribute(std::string name) : name(std::move(name)) {}
  std::string name;
};

}  // namespace core::services::inspector
