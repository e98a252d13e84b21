#pragma once
#include <string>
#include <utility>

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a sub-header above a field. The game only
// keeps its arguments.
struct SubHeaderAttribute {
  explicit SubHeaderAttribute(std::string header) : header(std::move(header)) {}
  std::string header;
};

}  // namespace core::services::inspector
