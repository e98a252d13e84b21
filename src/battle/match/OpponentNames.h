#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"

namespace battle::match {

// The packaged list of opponent nicknames: one JSON array of strings.
class NameLoader {
 public:
  static constexpr std::string_view kFile = "nicknames.json";
  // Never fails: an empty list, with an error line, when the file is missing or not an array of strings.
  static std::vector<std::string> GetNames(std::string_view file = kFile);
};

// Picks opponent names: a listed nickname four times in five, else "Player" and four digits.
class OpponentNames {
 public:
  OpponentNames() = default;
  explicit OpponentNames(std::vector<std::string> names) : names_(std::move(names)) {}

  std::string RandomName(engine::base::Random& random) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace battle::match
