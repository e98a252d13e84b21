/*
 * Queues tasks under a mutex and lets the main thread take the whole queue in one swap, so posting
 * threads wait for the swap and not for the tasks.
 */
#include "platform/sdk/MainThreadExecutor.h"

namespace platform::sdk {

MainThreadExecutor::MainThreadExecutor() : mainThread_(std::this_thread::get_id()) {}

void MainThreadExecutor::Execute(std::function<void()> task) {
  if (!task) return;
  // On the main thread the task runs before Execute returns, ahead of tasks already queued.
  if (IsMainThread())
    task();
  else
    Post(std::move(task));
}

void MainThreadExecutor::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
}

size_t MainThreadExecutor::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& task : batch) task();  // outside the lock: a task may post again
  return batch.size();
}

size_t MainThreadExecutor::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace platform::sdk
