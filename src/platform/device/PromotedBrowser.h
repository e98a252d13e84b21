#pragma once

namespace platform::device {

// Whether the browser that the game promotes is installed. The desktop has no way to ask and answers
// no; test equipment (playtest's `browser installed|missing`) sets the answer of a virtual device.
class PromotedBrowser {
 public:
  static bool Installed() { return installed_; }
  static void SetInstalled(bool installed) { installed_ = installed; }

 private:
  static inline bool installed_ = false;
};

}  // namespace platform::device
