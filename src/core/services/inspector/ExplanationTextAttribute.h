#pragma once
#include <string>
#include <utility>

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a line of explanation above a field. The
// game only keeps its arguments.
struct ExplanationTextAttribute {
  explicit ExplanationTextAttribute(std::string text) : text(std::move(text)) {}
  std::string text;
};

}  // namespace core::services::inspector
