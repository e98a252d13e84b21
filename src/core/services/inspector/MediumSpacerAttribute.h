#pragma once
#include "core/services/inspector/SpacerAttribute.h"

namespace core::services::inspector {

// A medium space above a field: a kind of spacer.
struct MediumSpacerAttribute : SpacerAttribute {};

}  // namespace core::services::inspector
