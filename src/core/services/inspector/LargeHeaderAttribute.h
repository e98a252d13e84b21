#pragma once
#include <string>
#include <utility>

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a large header above a field, with a smaller
// one beneath it. The game only keeps its arguments.
struct LargeHeaderAttribute {
  LargeHeaderAttribute(std::string subHeader, std::string header)
      : subHeader(std::move(subHeader)), header(std::move(header)) {}
  std::string subHeader;
  std::string header;
};

}  // namespace core::services::inspector
