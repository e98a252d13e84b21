#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdk {

// Hands work from any thread to the main thread, which runs it once a frame.
class MainThreadExecutor {
 public:
  MainThreadExecutor();
  // Any thread.
  void Post(std::function<void()> task);
  // Any thread: runs the task now on the main thread, else posts it.
  void Execute(std::function<void()> task);
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
  // Main thread. Runs what was posted before the call; tasks posted meanwhile wait for the next call.
  // Returns how many ran.
  size_t RunPending();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::thread::id mainThread_;  // the thread that made the executor
};

}  // namespace platform::sdk
