#pragma once
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"

namespace core::services {

enum class ItemType {
  soft_currency = 0,
  hard_currency = 1,
  consumable = 2,
  persistent = 3,
  other = 4,
  unknown = 5
};
enum class TransactionType { In = 0, Out = 1 };

struct ItemTransactionInfo {
  std::string itemName;
  ItemType itemType = ItemType::unknown;

  ItemTransactionInfo(std::string name, ItemType type) : itemName(std::move(name)), itemType(type) {}
  // The item is named by the enumerator's own name; the enum must be described.
  template <class E>
  requires std::is_enum_v<E> ItemTransactionInfo(E name, ItemType type)
      : itemName(boost::describe::enum_to_string(name, "unknown")), itemType(type) {}
};

// One item-transaction analytics event. The constructor sets the item, units and direction; the caller
// fills the rest.
struct ItemTransactionParameters {
  enum class ResourceType { COINS, GEMS, ENERGY, HEARTS, XP, TOKENS, KEYS, MATERIALS, TICKETS, OTHER };

  ItemTransactionInfo item;
  double nbUnits = 0;
  TransactionType transactionType = TransactionType::In;
  std::string level;
  std::optional<double> unitCost;
  std::string currencyUsed;  // the caller's currency, by name
  std::optional<double> balance;
  std::string placement;
  std::string subPlacement;
  std::string placementId;
  std::map<std::string, engine::json::Value> eventContextProperties;
  std::optional<ResourceType> resourceType;

  ItemTransactionParameters(ItemTransactionInfo info, double units, TransactionType type)
      : item(std::move(info)), nbUnits(units), transactionType(type) {}

  engine::json::Value ToJson() const;
};

}  // namespace core::services
