#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveGame.h"
#include "engine/time/DateTime.h"

namespace core::save {

// The stored form of the record: one JSON object indented by two spaces, every field in Describe order,
// enums by name, then the computed "Winrate"; each quest ends with its computed "isOnCooldown" at `now`.
std::string ToStoredText(const SaveGame& record, engine::time::DateTime now);

struct ReadRecord {
  std::optional<SaveGame> record;    // unset for empty text, the literal null, or text that is unreadable
  std::string error;                 // why the text is unreadable; empty otherwise
  std::vector<std::string> issues;   // members that were mistyped and left at their defaults
  std::vector<std::string> repairs;  // what SaveGame::Repair changed
};

// Reads stored or imported text. Never throws: malformed, too deep, non-UTF-8 or non-object text gives
// an error; every list, map and nested record present replaces the default whole, and null keeps it.
ReadRecord ReadStoredText(std::string_view text);

}  // namespace core::save
