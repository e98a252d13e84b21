/*
 * Writes one item transaction as a JSON object, leaving out optional values that are not set.
 */
#include "core/services/ItemTransactionParameters.h"

namespace core::services {

using engine::json::Value;

Value ItemTransactionParameters::ToJson() const {
  Value v = Value::MakeObject();
  v.Set("itemName", item.itemName);
  // Enum numbers go out here and for resourceType, so renumbering those enums changes the data
  // sent.
  v.Set("itemType", static_cast<int>(item.itemType));
  v.Set("nbUnits", nbUnits);
  v.Set("transactionType", transactionType == TransactionType::In ? "In" : "Out");
  v.Set("level", level);
  // Tests for presence, not value: a cost of 0 is still written.
  if (unitCost) v.Set("unitCost", *unitCost);
  if (!currencyUsed.empty()) v.Set("currencyUsed", currencyUsed);
  if (balance) v.Set("balance", *balance);
  v.Set("placement", placement);
  if (!subPlacement.empty()) v.Set("subPlacement", subPlacement);
  if (!placementId.empty()) v.Set("placementId", placementId);
  if (resourceType) v.Set("resourceType", static_cast<int>(*resourceType));
  // Written even without properties, as an empty object.
  Value context = Value::MakeObject();
  for (const auto& [k, value] : eventContextProperties) context.Set(k, value);
  v.Set("context", std::move(context));
  return v;
}

}  // namespace core::services
