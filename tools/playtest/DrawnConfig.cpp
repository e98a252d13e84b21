#include "playtest/DrawnConfig.h"

#include <array>
#include <string>

#include "core/config/RemoteConfigsLoader.h"
#include "engine/base/Random.h"

namespace playtest {
namespace {

using engine::json::Value;

// Whole numbers far above any level, count or price the game is tuned for, yet clear of overflow when
// a few are added together.
constexpr int64_t kHuge = 1'000'000;
constexpr double kHugeFraction = 1000.0;

Value DrawNumber(const Value& given, engine::base::Random& r) {
  const int pick = r.Range(0, 4);
  if (given.IsInt()) {
    const std::array<int64_t, 4> choices{0, 1, given.AsInt(), kHuge};
    return Value(choices[pick]);
  }
  const std::array<double, 4> choices{0.0, 1.0, given.AsDouble(), kHugeFraction};
  return Value(choices[pick]);
}

Value DrawValue(const Value& given, engine::base::Random& r) {
  if (given.IsBool()) return Value(r.Chance(0.5f));
  if (given.IsNumber()) return DrawNumber(given, r);
  if (!given.IsObject()) return given;
  Value drawn = Value::MakeObject();
  for (const auto& [name, value] : given.AsObject()) drawn.Set(name, DrawValue(value, r));
  return drawn;
}

}  // namespace

Value DrawConfig(uint64_t seed) {
  using core::config::RemoteConfigsLoader;
  engine::base::Random r(seed ^ 0x636F6E66ull);
  RemoteConfigsLoader::ResetToDefaults();
  Value root = Value::MakeObject();
  // The cohorts that the game tells apart, and one it does not know.
  static constexpr std::array<const char*, 5> kCohorts{"standard", "garage", "combinedSoundsMulti", "quests",
                                                       "drawn"};
  root.Set("cohort", kCohorts[static_cast<size_t>(r.Range(0, static_cast<int>(kCohorts.size())))]);
  for (std::string_view name : RemoteConfigsLoader::ItemNames())
    if (auto item = RemoteConfigsLoader::ItemJson(name)) root.Set(name, DrawValue(*item, r));
  return root;
}

}  // namespace playtest
