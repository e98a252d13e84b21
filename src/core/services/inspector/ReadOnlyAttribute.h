#pragma once

namespace core::services::inspector {

// An annotation of the SDK's settings for an editor's inspector: a field the inspector shows but does not let
// one change. It carries nothing.
struct ReadOnlyAttribute {};

}  // namespace core::services::inspector
