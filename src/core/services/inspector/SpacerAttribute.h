#pragma once

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: space left above a field. It carries
// nothing.
struct SpacerAttribute {};

}  // namespace core::services::inspector
