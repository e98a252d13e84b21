#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk {

// Ends a subscription when destroyed (or reset). Move-only.
class SharedSubscription {
 public:
  SharedSubscription() = default;
  explicit SharedSubscription(std::function<void()> end) : end_(std::move(end)) {}
  SharedSubscription(SharedSubscription&& o) noexcept : end_(std::exchange(o.end_, {})) {}
  SharedSubscription& operator=(SharedSubscription&& o) noexcept {
    Reset();
    end_ = std::exchange(o.end_, {});
    return *this;
  }
  ~SharedSubscription() { Reset(); }
  void Reset() {
    if (auto end = std::exchange(end_, {})) end();
  }

 private:
  std::function<void()> end_;
};

// A multicast callback that any thread may subscribe to, leave and raise. Raising works on a snapshot
// of the handler list, so handlers added or removed meanwhile do not change who receives that call.
// The event must outlive its subscriptions.
template <class... Args>
class SharedEvent {
 public:
  using Handler = std::function<void(Args...)>;
  struct Entry {
    uint64_t id;
    std::string name;  // for the too-many-subscribers warning
    Handler handler;
  };
  using List = std::shared_ptr<const std::vector<Entry>>;

  [[nodiscard]] SharedSubscription Subscribe(Handler handler, std::string name = "handler") {
    if (!handler) return {};
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<std::vector<Entry>>(*entries_);
    const uint64_t id = nextId_++;
    next->push_back({id, std::move(name), std::move(handler)});
    entries_ = std::move(next);
    return SharedSubscription([this, id] { Remove(id); });
  }

  // Calls every handler on this thread, in subscription order.
  template <class... P>
  void Raise(P&&... args) const {
    const List list = Snapshot();  // named: a temporary in the loop's range would die before the loop
    for (const auto& entry : *list) entry.handler(args...);
  }

  List Snapshot() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  void Remove(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<std::vector<Entry>>(*entries_);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    entries_ = std::move(next);
  }

  mutable std::mutex mutex_;
  List entries_ = std::make_shared<const std::vector<Entry>>();
  uint64_t nextId_ = 1;
};

}  // namespace platform::sdk
