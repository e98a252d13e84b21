/*
 * Converts a save record to its stored JSON text and back. Reading goes from parsing through
 * member conversion to Repair, and only unreadable text stops it with an error.
 */
#include "core/save/SaveText.h"

#include "engine/json/Fields.h"

namespace core::save {
namespace json = engine::json;

std::string ToStoredText(const SaveGame& record, engine::time::DateTime now) {
  json::Value value = json::ToValue(record);
  json::Value* quests = value.Find("quests");
  // The array was built from record.quests, so both have the same length and order and one index
  // serves both.
  for (size_t i = 0; i < record.quests.size(); ++i)
    quests->AsArray()[i].Set("isOnCooldown", record.quests[i].IsOnCooldown(now));
  value.Set("Winrate", json::ToValue(record.Winrate()));
  return json::Dump(value, 2);
}

ReadRecord ReadStoredText(std::string_view text) {
  ReadRecord out;
  if (text.empty()) return out;
  std::string error;
  const auto value = json::TryParse(text, &error, {.maxDepth = 32});
  if (!value) {
    out.error = "not readable JSON, " + error;
    return out;
  }
  if (value->IsNull()) return out;
  if (!value->IsObject()) {
    out.error = std::string("expected a JSON object, found ") + value->TypeName();
    return out;
  }
  SaveGame record;
  json::Issues issues;
  json::FromValue(*value, record, issues);
  out.issues = std::move(issues.messages);
  // Runs after conversion, so it also sees members left at their defaults.
  out.repairs = record.Repair();
  out.record = std::move(record);
  return out;
}

}  // namespace core::save
