/*
 * Passes the host loop's clock to the icon switcher and turns its next due time into a bounded
 * wait.
 */
#include "app/HostTimers.h"

#include <algorithm>

#include "platform/android/IconSwitcher.h"

namespace app {

void HostTimers::Run(double nowSeconds) { platform::android::IconSwitcher::Get().Poll(nowSeconds); }

double HostTimers::WaitSeconds(double nowSeconds, double most) {
  const auto due = platform::android::IconSwitcher::Get().DueSeconds();
  // An overdue switch gives 0, never a negative wait.
  return due ? std::clamp(*due - nowSeconds, 0.0, most) : most;
}

}  // namespace app
