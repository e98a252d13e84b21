/*
 * Reads and changes part counts directly in the map it was given, so it holds no copy that could
 * drift from the record. Adding checks the catalogue first; the other calls look only at the map.
 */
#include "meta/inventory/Inventory.h"

#include "engine/base/Log.h"

namespace meta::inventory {

using engine::base::Log;

bool Inventory::Add(std::string_view id, int amount) {
  if (!catalog_->Find(id)) {
    Log::Error("Part not found in cartPartDB: {}", id);
    return false;
  }
  auto it = counts_->find(std::string(id));
  if (it != counts_->end()) {
    it->second += amount;
    Log::Info("Added {} of {} to inventory", amount, id);
  } else {
    counts_->emplace(std::string(id), amount);
    Log::Info("Added & created {} of {} to inventory", amount, id);
  }
  return true;
}

// An entry that reaches zero stays in the map, which is what lets Restore find it again; Restore
// does nothing for an id without an entry.
bool Inventory::Consume(std::string_view id) {
  auto it = counts_->find(std::string(id));
  if (it == counts_->end() || it->second <= 0) return false;
  --it->second;
  return true;
}

void Inventory::Restore(std::string_view id) {
  auto it = counts_->find(std::string(id));
  if (it != counts_->end()) ++it->second;
}

int Inventory::Count(std::string_view id) const {
  auto it = counts_->find(std::string(id));
  return it == counts_->end() ? 0 : it->second;
}

std::vector<const CartPart*> Inventory::Held() const {
  std::vector<const CartPart*> held;
  for (const CartPart& part : catalog_->parts())
    if (Count(part.id) > 0) held.push_back(&part);
  return held;
}

}  // namespace meta::inventory
