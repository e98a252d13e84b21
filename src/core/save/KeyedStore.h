#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/save/SaveGame.h"

namespace core::save {

// Keyed values inside the game controller's record (one of its maps). Reads give the default when the
// key is absent, or when there is no controller or record, and never store it; writes are dropped in
// that case. Neither saves: a value reaches the disk with the next SaveManager::Save.
template <class T>
class KeyedStore {
 public:
  using Source = std::function<std::shared_ptr<SaveGame>()>;
  KeyedStore(std::map<std::string, T> SaveGame::*field, const Source& source)
      : field_(field), source_(source) {}

  T Get(const std::string& key, T fallback = T{}) const {
    const auto* map = Map();
    if (!map) return fallback;
    auto it = map->find(key);
    return it == map->end() ? fallback : it->second;
  }
  void Set(const std::string& key, T value) const {
    if (auto* map = Map()) (*map)[key] = std::move(value);
  }
  bool Has(const std::string& key) const {
    const auto* map = Map();
    return map && map->count(key) > 0;
  }

 private:
  std::map<std::string, T>* Map() const {
    const std::shared_ptr<SaveGame> record = source_ ? source_() : nullptr;
    return record ? &(record.get()->*field_) : nullptr;  // the controller keeps the record alive
  }
  std::map<std::string, T> SaveGame::*field_;
  const Source& source_;
};

}  // namespace core::save
