#pragma once

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a line drawn above a field. It carries
// nothing.
struct SeparatorAttribute {};

}  // namespace core::services::inspector
