/*
 * Picks an enemy for a given player blueprint from a text table of win rates. Each search reloads
 * the table through the source, parses it and keeps the rows that fit the blueprint, the active
 * set and the recent fights; the result stays in table_ for the search that follows. The DDA entry
 * points first turn the player's current win rate into a wanted one, then look for a row near it.
 * Rows keep the order of the text, and both the binary search and the range taken from the table's
 * ends rely on that order ascending by win rate.
 */
#include "battle/match/MatchMaker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace battle::match {

using engine::base::Log;

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Runs one step past the end so that the last line is added without a closing line break. Blank
  // lines are kept too, which makes the index plus one the true line number in warnings.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // Takes "\r\n" as one break; otherwise each such pair would add an empty line and shift the
    // numbering.
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // Adjacent dividers give an empty field, so later columns keep their position; a line with two
  // dividers always has three fields.
  for (size_t tab; (tab = line.find(MatchMaker::kDivider, start)) != std::string_view::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// Invariant decimal: a point as separator, nothing left over.
std::optional<float> Rate(std::string_view s) {
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // std::from_chars also accepts "inf" and "nan", hence the finite check; a NaN would fail every
  // comparison in the searches.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

MatchMaker::MatchMaker(Inputs inputs, engine::base::Random& random, TableSource source)
    : inputs_(std::move(inputs)), random_(random), source_(std::move(source)) {}

MatchMaker::TableSource MatchMaker::PackagedTable() {
  return []() -> std::optional<std::string> {
    // Looked up when the source is called, not when it is made; a missing file becomes an empty
    // result that LoadFromCsv reports.
    if (!engine::assets::Assets::Exists(kPath)) return std::nullopt;
    return engine::assets::Assets::ReadText(kPath);
  };
}

std::vector<Matchup> MatchMaker::Parse(std::string_view text) {
  std::vector<Matchup> rows;
  const auto lines = Lines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    if (Trim(lines[n]).empty()) continue;
    const auto fields = Fields(lines[n]);
    // Short lines are dropped without a warning, and columns after the third are ignored.
    if (fields.size() < 3) continue;
    const auto rate = Rate(Trim(fields[2]));
    if (!rate) {
      Log::Warning("{} line {}: win rate \"{}\" is not a number; line skipped", kPath, n + 1,
                   Trim(fields[2]));
      continue;
    }
    rows.push_back({std::string(Trim(fields[0])), std::string(Trim(fields[1])), *rate});
  }
  return rows;
}

// Without a history nothing counts as recent. Either side is enough to rule a row out: the enemy
// within the configured number of fights, or the blueprint within kRecentPlayers.
bool MatchMaker::Recent(const Matchup& row) const {
  const auto* h = inputs_.history;
  return h && (h->IsEnemyInLastFights(row.enemyKey, inputs_.lastXFights) ||
               h->IsPlayerInLastFights(row.playerKey, kRecentPlayers));
}

// An empty optional means the table could not be used at all, with no text or no active
// blueprints; an empty vector means it was read but no row passed.
std::optional<std::vector<Matchup>> MatchMaker::LoadFromCsv(const RowFilter& filter) const {
  const std::optional<std::string> text = source_ ? source_() : std::nullopt;
  if (!text) {
    Log::Error("MatchMaker: CSV data not found");
    return std::nullopt;
  }
  if (inputs_.blueprints.empty()) {
    Log::Warning("MatchMaker: No active blueprint set found");
    return std::nullopt;
  }
  // A set, because the lookup runs for each row that passes the filter.
  const std::set<std::string> names(inputs_.blueprints.begin(), inputs_.blueprints.end());
  std::vector<Matchup> kept;
  for (Matchup& row : Parse(*text))
    if (filter(row) && names.count(row.playerKey) && !Recent(row)) kept.push_back(std::move(row));
  return kept;
}

std::optional<std::vector<Matchup>> MatchMaker::LoadFromCsv(const std::string& playerKey) const {
  return LoadFromCsv([&](const Matchup& m) { return m.playerKey == playerKey; });
}

// Both ends of the range are included.
std::optional<std::vector<Matchup>> MatchMaker::LoadFromCsv(float minWinRate, float maxWinRate) const {
  return LoadFromCsv([=](const Matchup& m) { return m.winRate >= minWinRate && m.winRate <= maxWinRate; });
}

bool MatchMaker::PrepareWinrateTable(const std::string& playerKey) {
  auto rows = LoadFromCsv(playerKey);
  // Replaced even on failure, so rows of an earlier blueprint cannot be matched to this one.
  table_ = rows ? std::move(*rows) : std::vector<Matchup>{};
  if (!table_.empty()) return true;
  Log::Warning("MatchMaker: No enemies found for playerKey ({})", playerKey);
  return false;
}

// Binary search over table_, which must not be empty and must ascend by win rate. With rates 0.3,
// 0.5 and 0.8 and a wanted 0.6, it ends with low at 0.8 and compares that row with 0.5 just below,
// which is closer and wins. An exact tie goes to the upper row.
const Matchup& MatchMaker::Nearest(float winRate) const {
  int low = 0, high = static_cast<int>(table_.size()) - 1;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const float r = table_[static_cast<size_t>(mid)].winRate;
    if (r == winRate) return table_[static_cast<size_t>(mid)];
    if (r < winRate)
      low = mid + 1;
    else
      high = mid - 1;
  }
  // Wanted rates beyond either end have a neighbour on one side only, so the end row is the
  // answer; this also keeps low - 1 in range below.
  if (low >= static_cast<int>(table_.size())) return table_.back();
  if (low == 0) return table_.front();
  const Matchup& lower = table_[static_cast<size_t>(low - 1)];
  const Matchup& upper = table_[static_cast<size_t>(low)];
  return std::fabs(lower.winRate - winRate) < std::fabs(upper.winRate - winRate) ? lower : upper;
}

std::optional<Matchup> MatchMaker::FindEnemyByWinRate(const std::string& playerKey, float winRate,
                                                      float randomSpread) {
  // Refills table_ on each call, so the row is returned as a copy rather than a reference into it.
  if (!PrepareWinrateTable(playerKey)) return std::nullopt;
  if (randomSpread == 0) return Nearest(winRate);
  std::vector<const Matchup*> candidates;
  for (const Matchup& m : table_)
    if (std::fabs(m.winRate - winRate) <= randomSpread) candidates.push_back(&m);
  // Nothing lies within the spread, so the closest row is taken instead of giving up. This scan
  // doesn't depend on the row order, and a tie keeps the earlier row.
  if (candidates.empty()) {
    const Matchup* best = &table_.front();
    for (const Matchup& m : table_)
      if (std::fabs(m.winRate - winRate) < std::fabs(best->winRate - winRate)) best = &m;
    return *best;
  }
  return *candidates[static_cast<size_t>(random_.Range(0, static_cast<int>(candidates.size())))];
}

// Mirrors the current rate around the target, scaled so that current at max gives min and current
// at min gives max. With min 0.3, max 0.9, target 0.7 and current 0.8, delta is 0.1 and mult 0.2 /
// 0.4 = 0.5, so the result is 0.7 - 0.2 = 0.5. A current rate outside the range gives a result
// outside it, which the row search answers with the nearest row unless the spread reaches others.
float MatchMaker::WantedWinRate(float current, float target, float min, float max) {
  if (!(target > min && target < max)) return target;  // the scale below would divide by zero
  const float delta = current - target;
  const float mult = delta > 0 ? (max - target) / (target - min) : (target - min) / (max - target);
  return target - delta / mult;
}

std::optional<std::string> MatchMaker::FindEnemyDDA(const std::string& playerKey, float randomSpread) {
  // With no history the current rate counts as 0, which lies below a positive target and so pulls
  // the wanted rate upwards.
  const float current = inputs_.history ? inputs_.history->Winrate() : 0;
  return FindEnemyDDA(playerKey, current, inputs_.targetWinRate, randomSpread);
}

std::optional<std::string> MatchMaker::FindEnemyDDA(const std::string& playerKey, float current, float target,
                                                    float randomSpread) {
  // Needed before the lines below: front and back are valid only on a filled table, and they are
  // the lowest and highest rate only while the rows ascend.
  if (!PrepareWinrateTable(playerKey)) return std::nullopt;
  const float min = table_.front().winRate, max = table_.back().winRate;
  const float wanted = WantedWinRate(current, target, min, max);
  const float delta = current - target;
  // The scale the wanted rate used; 1 where the target lies outside the range and is taken as it is.
  const float mult = !(target > min && target < max) ? 1
                     : delta > 0                     ? (max - target) / (target - min)
                                                     : (target - min) / (max - target);
  Log::Info(
      "currentWinRate: {}, targetWinRate: {}, WinRates range: {}-{}, delta: {}, mult: {}, target enemy "
      "WinRate: {}",
      current, target, min, max, delta, mult, wanted);
  auto row = FindEnemyByWinRate(playerKey, wanted, randomSpread);
  if (!row) return std::nullopt;
  return row->enemyKey;
}

}  // namespace battle::match
