/*
 * Gives the debug panel a button that sets the riders loose and a running count of them. The
 * screen holds no pointer to the tool: each press looks it up in the current game scene, so a
 * change of scene leaves nothing stale behind.
 */
#include "scenes/FightDebugger.h"

#include <memory>
#include <string>

#include "battle/weapons/RagdollActivatorDebugger.h"
#include "core/controller/GameController.h"
#include "core/services/CustomDebugger.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace scenes {

namespace {

using battle::weapons::RagdollActivatorDebugger;

// The current game scene's tool, added on first use: the scene a player gets carries none.
RagdollActivatorDebugger* Tool() {
  auto* gc = core::controller::GameController::Inst();
  if (!gc) return nullptr;
  engine::scene::Scene& scene = gc->scene();
  // Searching before creating lets repeated presses in one scene reuse a single tool.
  auto found = scene.FindComponents<RagdollActivatorDebugger>();
  if (!found.empty()) return found.front();
  return &scene.Create("RagdollActivatorDebugger").Add<RagdollActivatorDebugger>();
}

class FightDebugger : public core::services::CustomDebugger {
 public:
  std::string GetTitle() const override { return "Fight Debugger"; }
  int GetOrderIndex() const override { return 1; }

  void SetupScreen(core::services::Screen& screen) override {
    screen.Label("Ragdolls");
    screen.Label("Riders set loose", [this] { return std::to_string(loosed_); });
    screen.Button("Activate Ragdolls", [this] {
      // Without a game controller the press does nothing. Otherwise results add up: presses
      // returning 2 and then 1 leave the count at 3.
      if (auto* tool = Tool()) loosed_ += tool->Activate();
    });
  }

 private:
  int loosed_ = 0;  // over the process, for the testers' read-out
};

}  // namespace

void AddFightDebuggerScreen() { core::services::CustomDebugger::AddOnce<FightDebugger>(); }

}  // namespace scenes
