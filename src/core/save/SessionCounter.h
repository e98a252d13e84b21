#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace core::save {

// Counts app runs: the first load of the save record in a run adds one to the record's `session`,
// seeds the tabs' first-open marks and raises the controller's OnSessionStart. One counter survives scene
// loads; the copy that every later game scene brings destroys itself. The game controller must exist
// before a counter is created.
class SessionCounter : public engine::scene::Comp<SessionCounter> {
 public:
  static SessionCounter* Inst();
  int session = 0;  // this run's session number, once counted
  bool isFirstLoad = true;

  void Awake() override;
  void OnDestroy() override;
  void OnLoad();

  // Forgets the surviving counter (tests start a new app run with this).
  static void ResetRun();

 private:
  engine::scene::Subscription loadSubscription_;  // held by the surviving counter, per controller
};

}  // namespace core::save
