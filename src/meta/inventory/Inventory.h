#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/CartPart.h"

namespace meta::inventory {

// The counts of held parts over the save record's own map (part id to count), so every change is a
// change of the record; the next save of the game controller writes it. Knows no scene.
class Inventory {
 public:
  Inventory(const CartPartCatalog& catalog, std::map<std::string, int>& counts)
      : catalog_(&catalog), counts_(&counts) {}

  // False, logged and unchanged for an id outside the catalogue.
  bool Add(std::string_view id, int amount);
  // Takes one unit; false when none is held.
  bool Consume(std::string_view id);
  // Gives back one unit taken by Consume.
  void Restore(std::string_view id);
  int Count(std::string_view id) const;
  // The parts held, in catalogue order.
  std::vector<const CartPart*> Held() const;
  const CartPartCatalog& catalog() const { return *catalog_; }

 private:
  const CartPartCatalog* catalog_;
  std::map<std::string, int>* counts_;
};

}  // namespace meta::inventory
