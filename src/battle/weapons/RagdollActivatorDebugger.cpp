/*
 * Starts the ragdoll routine on the RagdollActivator components found in the scene, once, and adds
 * their number to a process-wide counter. The space key and outside callers both go through
 * Activate, so its guard covers both.
 */
#include "battle/weapons/RagdollActivatorDebugger.h"

#include "battle/weapons/RagdollActivator.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

namespace {

// Riders set loose over the process, for the test tools' read-out.
int& Loosed() {
  static int loosed = 0;
  // The handle is allocated and never deleted, so the read-out lasts until the process ends. It is
  // registered on the first call of Loosed.
  static auto& watch = *new engine::base::Watch::Handle(
      engine::base::Watch::Number("ragdoll.loosed", [] { return static_cast<double>(loosed); }));
  (void)watch;
  return loosed;
}

}  // namespace

void RagdollActivatorDebugger::Update(float) {
  if (engine::input::Input::Get().KeyDown("space")) Activate();
}

int RagdollActivatorDebugger::Activate() {
  if (ragdollActivated) return 0;
  const auto activators = scene().FindComponents<RagdollActivator>();
  // An empty search leaves ragdollActivated false, so a later try can still succeed.
  if (activators.empty()) {
    engine::base::Log::Warning("No RagdollActivator found in the scene.");
    return 0;
  }
  for (auto* a : activators) a->StartRoutine(a->ActivateRagdollCoroutine(stickPoint));
  engine::base::Log::Info("All ragdoll activators activated via debugger.");
  ragdollActivated = true;
  Loosed() += static_cast<int>(activators.size());
  return static_cast<int>(activators.size());
}

}  // namespace battle::weapons
