#pragma once
#include <string>
#include <utility>

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a field shown as a label and its value,
// joined by a separator. The game only keeps its arguments.
struct CustomLabelAndValueAttribute {
  CustomLabelAndValueAttribute(std::string name, std::string separator)
      : name(std::move(name)), separator(std::move(separator)) {}
  std::string name;
  std::string separator;
};

}  // namespace core::services::inspector
