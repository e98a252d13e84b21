#pragma once
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <charconv>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace core::save {

// A dictionary kept as a list of name and count entries, so that the save record holds it as
//   { "counters": [ { "name": "intro", "count": 2 } ] }
// K is text or a described enum (written by member name).
template <class K, class V>
struct SerialazibleDictionary {
  struct CounterEntry {
    std::string name;
    V count{};
    template <class Vis>
    void Describe(Vis& v) {
      v("name", name);
      v("count", count);
    }
  };
  std::vector<CounterEntry> counters;

  template <class Vis>
  void Describe(Vis& v) {
    v("counters", counters);
  }

  // Entries whose name is not a key of K are skipped; of repeated names the last wins.
  std::map<K, V> ToDictionary() const {
    std::map<K, V> out;
    for (const auto& e : counters) {
      K key{};
      if (ParseKey(e.name, key)) out[key] = e.count;
    }
    return out;
  }

  void FromDictionary(const std::map<K, V>& dict) {
    counters.clear();
    for (const auto& [key, value] : dict) counters.push_back({KeyText(key), value});
  }

 private:
  static bool ParseKey(const std::string& name, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      key = name;
      return true;
    } else {
      static_assert(boost::describe::has_describe_enumerators<K>::value,
                    "K must be text or a described enum");
      if (boost::describe::enum_from_string(name.c_str(), key)) return true;
      std::underlying_type_t<K> number{};
      const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
      if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return false;
      key = static_cast<K>(number);
      return true;
    }
  }
  static std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else {
      const char* name = boost::describe::enum_to_string(key, nullptr);
      return name ? name : std::to_string(static_cast<std::underlying_type_t<K>>(key));
    }
  }
};

}  // namespace core::save
