#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace arbo {

// Runs the ad network's events on the main thread: any thread queues an action, and the executor's
// object (kept across scene loads) runs what is queued once a frame. The queue is class-wide and
// outlives an executor: actions queued while none exists wait for the next one.
class ArboEventExecutor : public engine::scene::Comp<ArboEventExecutor> {
 public:
  static constexpr const char* ExecutorName = "ArboEventExecutor";

  // Main thread. Makes the executor's object in the engine's persistent scene unless one is live.
  static void InitializeIfNeeded();
  static bool HasInstance();
  // Any thread. An empty action is ignored.
  static void ExecuteOnMainThread(std::function<void()> action);
  // Main thread: runs the actions queued before the call, in order, each in its own guard. Returns how
  // many ran. The executor calls it every frame; tests call it directly.
  static size_t RunQueued();
  // Drops what is queued: for the owner of the subscribers when it goes before the process ends.
  static void DiscardQueued();

  void Update(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace arbo
