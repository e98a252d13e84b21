#pragma once
#include <optional>

namespace platform::sdk {

// Whether the device can reach a network. On the desktop: whether the machine has an interface that is
// up, is not loopback and has an address. Tests and the playtest device set it instead.
class Reachability {
 public:
  bool IsOnline() const { return override_ ? *override_ : MachineHasNetwork(); }
  void SetOverride(std::optional<bool> online) { override_ = online; }
  static bool MachineHasNetwork();

 private:
  std::optional<bool> override_;
};

}  // namespace platform::sdk
