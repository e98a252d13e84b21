/*
 * Carries actions from any thread to the main thread through one locked queue. ExecuteOnMainThread
 * appends, and the frame's Update calls RunQueued, which takes the whole batch at once and runs
 * it. The atomic flag mirrors the queue's state and is written only under the lock.
 */
#include "arbo/ArboEventExecutor.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace arbo {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
  std::atomic<bool> empty{true};  // lets the frame skip the lock when nothing is queued
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// Main thread only: the live executor, cleared when it is disabled.
ArboEventExecutor* g_instance = nullptr;

}  // namespace

void ArboEventExecutor::InitializeIfNeeded() {
  if (g_instance) return;
  auto& object = engine::scene::Engine::Get().Persistent().Create(ExecutorName);
  g_instance = &object.Add<ArboEventExecutor>();
}

bool ArboEventExecutor::HasInstance() { return g_instance != nullptr; }

void ArboEventExecutor::ExecuteOnMainThread(std::function<void()> action) {
  if (!action) return;
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.actions.push_back(std::move(action));
  q.empty.store(false, std::memory_order_release);
}

size_t ArboEventExecutor::RunQueued() {
  Queue& q = TheQueue();
  if (q.empty.load(std::memory_order_acquire)) return 0;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    // The swap leaves the shared queue empty, so an action queued by a running one waits for the
    // next call.
    batch.swap(q.actions);
    // Set while still locked: done later, it could overwrite the false of a new action and leave
    // that action waiting.
    q.empty.store(true, std::memory_order_release);
  }
  for (auto& action : batch) {  // outside the lock: an action may queue another
    try {
      action();
    } catch (const std::exception& e) {
      engine::base::Log::Error("[{}] Exception during event execution: {}", ExecutorName, e.what());
    }
  }
  return batch.size();
}

void ArboEventExecutor::DiscardQueued() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.actions.clear();
  q.empty.store(true, std::memory_order_release);
}

void ArboEventExecutor::Update(float) { RunQueued(); }

void ArboEventExecutor::OnDisable() {
  // An executor clears only its own registration, so an old one going away does not unregister its
  // successor.
  if (g_instance == this) g_instance = nullptr;
}

void ArboEventExecutor::OnDestroy() { OnDisable(); }

}  // namespace arbo
