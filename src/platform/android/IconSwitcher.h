#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::android {

// The desktop's launcher-icon switcher behind the bridge class
// "com.orvane.seasonalevents.SeasonalIconSwitcher": one launcher entry per name in
// assets/launcher-icons.json ("default" among them). A scheduled switch happens once its delay has
// passed, at the next Poll; the host polls on a timer of its own, also while its window is away and no
// frame runs, and shows the entry's picture as the window icon.
class IconSwitcher {
 public:
  static constexpr const char* JavaClass = "com.orvane.seasonalevents.SeasonalIconSwitcher";
  static IconSwitcher& Get();

  std::string Current() const { return current_; }
  // Throws BridgeError for a name that has no launcher entry.
  void Schedule(const std::string& name, int64_t delayMilliseconds);
  void Cancel() { pending_.reset(); }
  // Applies a switch whose time has come (steady clock seconds).
  void Poll(double nowSeconds);
  bool HasPending() const { return pending_.has_value(); }
  // When the pending switch is due (steady clock seconds); none without one.
  std::optional<double> DueSeconds() const {
    return pending_ ? std::optional(pending_->dueSeconds) : std::nullopt;
  }

  // Shows a launcher entry's picture; set by the host that owns the window.
  std::function<void(const std::string& picture)> apply;

 private:
  const std::map<std::string, std::string>& Entries();
  struct Pending {
    std::string name;
    double dueSeconds;
  };
  std::string current_ = "default";
  std::optional<Pending> pending_;
  std::optional<std::map<std::string, std::string>> entries_;
};

}  // namespace platform::android
