/*
 * Owns the debug screens in one process-wide list; Screens hands out plain pointers into it,
 * sorted in a copy.
 */
#include "core/services/CustomDebugger.h"

#include <algorithm>

namespace core::services {
namespace {
std::vector<std::unique_ptr<CustomDebugger>>& All() {
  static std::vector<std::unique_ptr<CustomDebugger>> all;
  return all;
}
}  // namespace

void CustomDebugger::Add(std::unique_ptr<CustomDebugger> screen) {
  if (screen) All().push_back(std::move(screen));
}

std::vector<CustomDebugger*> CustomDebugger::Screens() {
  std::vector<CustomDebugger*> out;
  for (auto& s : All()) out.push_back(s.get());
  // Stable, so screens with equal indexes stay in the order they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](auto* a, auto* b) { return a->GetOrderIndex() < b->GetOrderIndex(); });
  return out;
}

}  // namespace core::services
