/*
 * Reads the league table from JSON, checks it and evaluates its curves. Load goes through the
 * leagues first, then the score curves and the speed curve, and stops at the first bad value by
 * throwing. Packaged wraps Load, catches that failure and keeps one table for the whole run, so
 * later code can rely on at least one league and one score curve.
 */
#include "progression/leagues/LeagueTable.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/Localization.h"

namespace progression::leagues {

using engine::assets::Reader;

float Curve::Evaluate(float x) const {
  if (keys.empty()) return 0;
  if (x <= keys.front().x) return keys.front().y;
  if (x >= keys.back().x) return keys.back().y;
  // The two returns above leave x strictly inside the keys, so with sorted keys both neighbours
  // exist. Where two keys share an x, the later one counts from that x on, which makes a step.
  const auto next = std::upper_bound(keys.begin(), keys.end(), x,
                                     [](float value, const glm::vec2& key) { return value < key.x; });
  const glm::vec2 a = *(next - 1), b = *next;
  const float span = b.x - a.x;
  return span <= 0 ? b.y : std::lerp(a.y, b.y, (x - a.x) / span);
}

std::string LeagueInfo::LocalizedName() const {
  auto& loc = engine::ui::Localization::Get();
  const std::string key = "leagues." + nameLocale;
  return loc.Has(key) ? loc.Text(key) : nameLocale;
}

namespace {

Curve ReadCurve(const Reader& r) {
  Curve curve;
  for (size_t i = 0; i < r.Size(); ++i) {
    const Reader key = r.At(i);
    if (key.Size() != 2) key.Fail("", "a key is [x, factor]");
    const glm::vec2 k{static_cast<float>(key.At(0).value().AsDouble()),
                      static_cast<float>(key.At(1).value().AsDouble())};
    // Evaluate's binary search needs the keys sorted, so a falling x is refused; an equal x is
    // accepted.
    if (!curve.keys.empty() && k.x < curve.keys.back().x) key.Fail("", "keys must rise in x");
    curve.keys.push_back(k);
  }
  if (curve.keys.empty()) r.Fail("", "a curve needs at least one key");
  return curve;
}

engine::ui::Color ReadColor(const Reader& r, std::string_view key) {
  const std::string text = r.String(key);
  if (text.size() != 7 || text[0] != '#') r.Fail(key, "a colour is \"#RRGGBB\"");
  try {
    return engine::ui::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
  } catch (const std::exception&) {
    // No return follows, so this function depends on Fail throwing.
    r.Fail(key, "a colour is \"#RRGGBB\"");
  }
}

}  // namespace

LeagueTable LeagueTable::Load(std::string_view file) {
  const auto json = engine::assets::Assets::ReadJson(file);
  const Reader root(std::string(file), json);
  LeagueTable table;
  const Reader leagues = root.Child("leagues");
  for (size_t i = 0; i < leagues.Size(); ++i) {
    const Reader l = leagues.At(i);
    LeagueInfo info;
    info.nameLocale = l.String("name");
    info.icon = l.String("icon");
    info.iconSmall = l.String("iconSmall", info.icon);
    info.fontColor = ReadColor(l, "color");
    // A missing number keeps the default from LeagueInfo: 3, 8 and 30 for these three.
    info.promotePos = l.Int("promotePos", info.promotePos);
    info.demotePos = l.Int("demotePos", info.demotePos);
    info.baseTargetScore = l.Int("baseTargetScore", info.baseTargetScore);
    // Equal places are accepted and mean that nobody stays: each row goes up or down.
    if (info.promotePos < 0 || info.demotePos < info.promotePos) l.Fail("demotePos", "places out of order");
    table.leagues.push_back(std::move(info));
  }
  // Must precede the back() call below, which is undefined on an empty vector.
  if (table.leagues.empty()) leagues.Fail("", "the table needs at least one league");
  // As a missing promotePos reads as 3, the last league has to state 0 explicitly.
  if (table.leagues.back().promotePos != 0)
    leagues.At(leagues.Size() - 1).Fail("promotePos", "the top league promotes nobody");
  const Reader curves = root.Child("scoreCurves");
  for (size_t i = 0; i < curves.Size(); ++i) table.scoreDistributions.push_back(ReadCurve(curves.At(i)));
  if (table.scoreDistributions.empty()) curves.Fail("", "at least one score curve");
  table.playersSpeedDistribution = ReadCurve(root.Child("speedCurve"));
  return table;
}

const LeagueTable& LeagueTable::Packaged() {
  static const LeagueTable table = [] {
    try {
      return Load();
    } catch (const std::exception& e) {
      engine::base::Log::Error("Leagues: {}; a single plain league stands in", e.what());
      LeagueTable plain;
      // Promotion is off, and demotion would need a place of 100 or beyond.
      plain.leagues.push_back({.nameLocale = "LEAGUE", .promotePos = 0, .demotePos = 100});
      // With this straight line and a constant speed of 1, a bot's score is the target times the
      // rate: half way to 30 is 15.
      plain.scoreDistributions.push_back({{{0, 0}, {1, 1}}});
      plain.playersSpeedDistribution = {{{0, 1}, {1, 1}}};
      return plain;
    }
  }();
  return table;
}

}  // namespace progression::leagues
