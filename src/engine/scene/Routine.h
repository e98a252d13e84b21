#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine::scene {

// Awaitables of a Routine.
struct Seconds {  // game time: frozen by a time scale of 0
  float value;
};
struct RealSeconds {  // real time, ignoring the time scale
  float value;
};
struct NextFrame {};
// Resumes on the first frame at which the test holds. Name the test before awaiting it
// (`auto ready = [&] {...}; co_await Until(ready);`): g++ 12 mishandles temporaries with destructors
// inside a co_await expression, so Until itself holds only a pointer, which the routine takes over.
struct Until {
  template <class F>
  explicit Until(const F& ready) : test(new std::function<bool()>(ready)) {}
  std::function<bool()>* test;
};

// A timed routine: a coroutine that a component starts with Component::StartRoutine and that ends with
// its owner. Runs on the main thread after the frame's updates. `co_await Seconds{1};`
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { none, game, real, frame, until };
  struct promise_type {
    WaitKind kind = WaitKind::none;
    double remaining = 0;
    std::unique_ptr<std::function<bool()>> test;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Seconds s) { return Wait(WaitKind::game, s.value); }
    std::suspend_always await_transform(RealSeconds s) { return Wait(WaitKind::real, s.value); }
    std::suspend_always await_transform(NextFrame) { return Wait(WaitKind::frame, 0); }
    std::suspend_always await_transform(Until u) {
      test.reset(u.test);
      return Wait(WaitKind::until, 0);
    }

   private:
    std::suspend_always Wait(WaitKind k, double seconds) {
      kind = k;
      remaining = seconds;
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Done() const { return !h_ || h_.done(); }
  // Advances the wait by this frame's times and resumes when it is over. Returns false once finished.
  bool Tick(double gameDt, double realDt);
  // Runs to the first wait. Returns false when it finished at once.
  bool Begin();

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Destroy() {
    if (h_) std::exchange(h_, {}).destroy();
  }
  Handle h_;
};

}  // namespace engine::scene
