/*
 * Reads the buildings from JSON and turns cell codes into a building and a look. Codes count from
 * 1 through the looks of one building after another, skinsAmount codes to each, so that number
 * fixes what a stored code means.
 */
#include "progression/base/BuildingsDatabase.h"

#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace progression::base {

std::string BuildingsDatabase::Building::TextKey() const {
  std::string key = "base.building.";
  // The cast keeps tolower defined for bytes above 127. Only letters change, so a space in the
  // name stays in the key.
  for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

using engine::base::Log;

BuildingsDatabase::Pick BuildingsDatabase::Find(int code) const {
  const int i = code - 1;
  // Truncating division, as the stored codes were written.
  const int building = i / skinsAmount;
  // With 3 looks, code 8 gives i = 7: building 2, look 1.
  int look = i - building * skinsAmount;
  if (building < 0 || building >= static_cast<int>(buildings.size())) {
    Log::Warning("Index {} is out of range in BuildingsDatabase", i);
    return {};
  }
  const auto& b = buildings[static_cast<size_t>(building)];
  if (look < 0 || look >= static_cast<int>(b.looks.size())) {
    Log::Warning("Skin index {} is out of range for building {}, rollback to available", look, b.name);
    if (b.looks.empty()) return {};
    look = static_cast<int>(b.looks.size()) - 1;
  }
  return {building, look};
}

BuildingsDatabase BuildingsDatabase::Load(const std::string& file) {
  const engine::json::Value root = engine::assets::Assets::ReadJson(file);
  const engine::assets::Reader r(file, root);
  BuildingsDatabase db;
  db.skinsAmount = r.Int("skinsAmount");
  // Find and Knows divide by it.
  if (db.skinsAmount < 1) r.Fail("skinsAmount", "must be 1 or more");
  db.tileSize = static_cast<float>(r.Number("tileSize"));
  // Written as a negation so that NaN fails too.
  if (!(db.tileSize > 0)) r.Fail("tileSize", "must be above 0");
  const auto list = r.Child("buildings");
  for (size_t i = 0; i < list.Size(); ++i) {
    const auto b = list.At(i);
    Building building{.name = b.String("name"), .price = b.Int("price", 0)};
    const auto looks = b.Child("looks");
    for (size_t k = 0; k < looks.Size(); ++k) {
      const auto l = looks.At(k);
      Look look{l.String("icon"), l.String("color"), l.String("accent")};
      if (!engine::assets::Assets::Exists(look.icon)) l.Fail("icon", "no file " + look.icon);
      building.looks.push_back(std::move(look));
    }
    // Every code of a building must reach a look, as Find asks for looks up to skinsAmount - 1.
    if (static_cast<int>(building.looks.size()) < db.skinsAmount)
      b.Fail("looks", "fewer looks than skinsAmount");
    db.buildings.push_back(std::move(building));
  }
  if (db.buildings.size() < 2) list.Fail("", "needs the deck and at least one room");
  return db;
}

}  // namespace progression::base
