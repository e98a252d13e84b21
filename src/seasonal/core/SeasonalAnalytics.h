#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace seasonal::core {

using ParamValue = std::variant<std::string, int, bool>;

// An analytics event's keys in the order they were set; setting a key again replaces its value.
class Params {
 public:
  Params() = default;
  Params(std::initializer_list<std::pair<std::string, ParamValue>> items) {
    for (auto& [k, v] : items) Set(k, v);
  }
  Params& Set(std::string_view key, ParamValue value);
  const ParamValue* Find(std::string_view key) const;
  const std::vector<std::pair<std::string, ParamValue>>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<std::pair<std::string, ParamValue>> items_;
};

}  // namespace seasonal::core
