#pragma once
#include <string>

namespace core::services {

// A button of a debug screen, with or without a text field beside it.
class DebugButtonWithInputField {
 public:
  virtual ~DebugButtonWithInputField() = default;
  // Replaces the button's caption.
  virtual void SetTitle(const std::string& title) = 0;
};

}  // namespace core::services
