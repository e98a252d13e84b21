/*
 * Keeps a process-wide map from names to getters: Number and Text wrap theirs into a Reading and
 * go through Register, and Read runs the getter it finds. A Handle removes its name when reset or
 * destroyed.
 */
#include "engine/base/Watch.h"

#include <map>

namespace engine::base {
namespace {
std::map<std::string, Watch::Getter, std::less<>>& Registry() {
  static std::map<std::string, Watch::Getter, std::less<>> registry;
  return registry;
}
}  // namespace

void Watch::Handle::Reset() {
  if (!name_.empty()) Registry().erase(std::exchange(name_, {}));
}

Watch::Handle Watch::Register(std::string name, Getter getter) {
  Registry()[name] = std::move(getter);
  // The move has to come after the map has copied the name as its key.
  return Handle(std::move(name));
}

Watch::Handle Watch::Number(std::string name, std::function<double()> getter) {
  return Register(std::move(name), [g = std::move(getter)] { return Reading{g(), {}}; });
}

Watch::Handle Watch::Text(std::string name, std::function<std::string()> getter) {
  return Register(std::move(name), [g = std::move(getter)] { return Reading{std::nullopt, g()}; });
}

std::optional<Watch::Reading> Watch::Read(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  if (it == r.end()) return std::nullopt;
  // The getter runs at each read, so whatever it refers to must live as long as the registration.
  return it->second();
}

std::vector<std::string> Watch::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Registry()) out.push_back(k);
  return out;
}

}  // namespace engine::base
