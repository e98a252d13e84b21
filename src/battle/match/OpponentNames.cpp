/*
 * Reads a JSON array of nicknames through the asset layer and draws opponent names from such a
 * list, with a generated name when the list is empty or the draw falls that way.
 */
#include "battle/match/OpponentNames.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace battle::match {

using engine::base::Log;

std::vector<std::string> NameLoader::GetNames(std::string_view file) {
  if (!engine::assets::Assets::Exists(file)) {
    Log::Error("Names file not found: {}. The opponents get generated names.", file);
    return {};
  }
  std::string error;
  const auto parsed = engine::json::TryParse(engine::assets::Assets::ReadText(file), &error);
  if (!parsed || !parsed->IsArray()) {
    Log::Error("Error parsing names from JSON file: {} ({})", parsed ? "expected a list of names" : error,
               file);
    return {};
  }
  std::vector<std::string> names;
  for (const auto& v : parsed->AsArray()) {
    if (!v.IsString()) {
      // Every earlier entry was pushed, so names.size() is the index of the failing one: after two
      // good entries the message says entry 2. One bad entry discards the whole list.
      Log::Error("Error parsing names from JSON file: entry {} is not text ({})", names.size(), file);
      return {};
    }
    names.push_back(v.AsString());
  }
  return names;
}

std::string OpponentNames::RandomName(engine::base::Random& random) const {
  // The empty test comes first, so Range is never asked for an index into an empty list.
  if (!names_.empty() && random.Value() > 0.2f)
    return names_[static_cast<size_t>(random.Range(0, static_cast<int>(names_.size())))];
  return fmt::format("Player{}", random.Range(1000, 10000));
}

}  // namespace battle::match
