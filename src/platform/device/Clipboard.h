#pragma once
#include <string>

namespace platform::device {

// The system clipboard. Without a video system (headless runs) the text is kept for this run only, and
// Text() answers it either way. Main thread.
class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string Text();
};

}  // namespace platform::device
