/*
 * Moves a coroutine from wait to wait: Begin runs it to the first co_await, then each Tick counts
 * down or tests the stored wait and resumes at most once.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine::scene {

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    base::Log::Error("A timed routine failed: {}", e.what());
  } catch (...) {
    base::Log::Error("A timed routine failed");
  }
}

bool Routine::Begin() {
  if (Done()) return false;
  h_.resume();
  return !h_.done();
}

bool Routine::Tick(double gameDt, double realDt) {
  if (Done()) return false;
  auto& p = h_.promise();
  bool ready = false;
  switch (p.kind) {
    case WaitKind::none:
    case WaitKind::frame: ready = true; break;
    case WaitKind::game:
      p.remaining -= gameDt;
      ready = p.remaining <= 0;
      break;
    case WaitKind::real:
      p.remaining -= realDt;
      ready = p.remaining <= 0;
      break;
    case WaitKind::until: ready = !p.test || (*p.test)(); break;
  }
  if (ready) {
    // Clear the old wait before resuming, because the coroutine stores its next one during
    // resume() and clearing afterwards would erase it.
    p.kind = WaitKind::none;
    p.test = nullptr;
    h_.resume();
  }
  return !h_.done();
}

}  // namespace engine::scene
