/*
 * Counts a run once, however many scenes load. Each copy's Awake settles which counter survives,
 * then has that survivor count at once or when the current controller's data arrives.
 */
#include "core/save/SessionCounter.h"

#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "engine/base/Log.h"

namespace core::save {

namespace {
engine::scene::Ref<SessionCounter> surviving;
}  // namespace

SessionCounter* SessionCounter::Inst() {
  SessionCounter* live = surviving.Get();
  return live && !live->IsDestroyed() ? live : nullptr;
}

void SessionCounter::ResetRun() { surviving = nullptr; }

void SessionCounter::Awake() {
  if (!Inst()) {
    surviving = this;
    object().DontDestroyOnLoad();
  } else if (Inst() != this) {
    object().Destroy();
  }
  auto* gc = controller::GameController::Inst();
  if (!gc) {
    engine::base::Log::Error("SessionCounter: the game controller must be created first");
    return;
  }
  // The survivor, not necessarily this copy: a later copy is being destroyed but still connects
  // the survivor to the new scene's controller.
  SessionCounter& counter = *Inst();
  if (gc->dataLoaded()) {
    counter.OnLoad();
    return;
  }
  counter.loadSubscription_ = gc->OnDataLoaded.Subscribe([ref = engine::scene::Ref<SessionCounter>(counter)] {
    if (auto* c = ref.Get()) c->OnLoad();
  });
}

void SessionCounter::OnDestroy() { loadSubscription_.Reset(); }

void SessionCounter::OnLoad() {
  if (!isFirstLoad) return;
  auto* gc = controller::GameController::Inst();
  if (!gc || !gc->loadedData()) return;
  // Cleared only once a record is there, so a call that came too early can be repeated. A stored
  // session of 4 becomes 5.
  isFirstLoad = false;
  session = ++gc->data().session;  // saved with the record's next save
  services::AnalyticsController::Instance().SeedTabFirstOpenFlags(session);
  gc->OnSessionStart.Raise();
}

}  // namespace core::save
