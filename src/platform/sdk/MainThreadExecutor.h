#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform::sdk {

// Hands work from any thread to the main thread, which runs it once a frame.
class MainThreadExecutor {
 public:
  // Any thread.
  void Post(std::function<void()> task);
  // Main thread. Runs what was posted before the call; tasks posted meanwhile wait for the next call.
  // Returns how many ran.
  size_t RunPending();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace platform::sdk
