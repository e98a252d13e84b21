#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::scene {

// Ends its connection when destroyed. Move-only; a component keeps its own with Component::Own.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Subscription(Subscription&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      disconnect_ = std::exchange(o.disconnect_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto d = std::exchange(disconnect_, {})) d();
  }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// A multicast callback. Handlers added or removed while it is raised take effect from the next raise;
// a handler removed during a raise is not called afterwards. Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
    core_->entries.push_back(entry);
    std::weak_ptr<Core> core = core_;
    return Subscription([core, weak = std::weak_ptr<Entry>(entry)] {
      auto e = weak.lock();
      if (!e) return;
      e->live = false;
      if (auto c = core.lock()) std::erase(c->entries, e);
    });
  }

  void Raise(Args... args) const {
    auto snapshot = core_->entries;  // handlers may subscribe or unsubscribe while we run
    for (const auto& e : snapshot)
      if (e->live) e->handler(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  size_t Count() const { return core_->entries.size(); }
  void Clear() {
    for (auto& e : core_->entries) e->live = false;
    core_->entries.clear();
  }

 private:
  struct Entry {
    Handler handler;
    bool live;
  };
  struct Core {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace engine::scene
