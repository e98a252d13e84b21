/*
 * Builds the list of fights to measure and turns the tallies back into text. AllPairings runs
 * before any fight, and its names and paths come back as the keys of Results. TableText then gives
 * win rates per blueprint and enemy, while EnemySummary folds the blueprints together.
 */
#include "winrates/Table.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/match/MatchContent.h"

namespace winrates {

using battle::match::MatchContent;

std::vector<Pairing> AllPairings(bool bosses, const std::string& only) {
  const MatchContent content = MatchContent::Load();
  std::vector<std::string> enemies;
  // The flag sits in the loop conditions, so a run lists either bosses or the three ordinary enemy
  // groups, never both.
  for (int i = 0; bosses && i < MatchContent::CountTemplates("Prefabs/Bosses", "boss_"); ++i)
    enemies.push_back(fmt::format("Prefabs/Bosses/boss_{}", i));
  for (int i = 0; !bosses && i < content.enemyPrefabCount; ++i)
    enemies.push_back(fmt::format("{}/EnemyCart_{}", MatchContent::kEnemyFolder, i));
  for (int i = 0; !bosses && i < content.enemyStrongPrefabCount; ++i)
    enemies.push_back(fmt::format("{}/StrongEnemy_{}", MatchContent::kStrongFolder, i));
  for (int i = 0; !bosses && i < content.enemyStrongNewPrefabCount; ++i)
    enemies.push_back(fmt::format("{}/StrongEnemy_{}", MatchContent::kStrongNewFolder, i));
  // A plain, case-sensitive substring test on the whole path, folders included: "boss_1" keeps
  // boss_1 but also boss_10.
  std::erase_if(enemies, [&](const std::string& e) { return e.find(only) == std::string::npos; });
  std::vector<Pairing> out;
  if (bosses) {
    for (const auto& e : enemies) out.push_back({-1, "drawn by the level", e});
    return out;
  }
  // Needs at least one blueprint set, since front() on an empty vector is undefined.
  const auto& blueprints = content.blueprintSets.front();
  for (size_t b = 0; b < blueprints.size(); ++b)
    for (const auto& e : enemies)
      out.push_back({static_cast<int>(b), battle::match::TemplateName(blueprints[b]), e});
  return out;
}

std::string TableText(const Results& results) {
  struct Row {
    std::string blueprint, enemy;
    float rate;
  };
  std::vector<Row> rows;
  for (const auto& [key, t] : results)
    if (t.fights > 0)
      rows.push_back({key.first, key.second, static_cast<float>(t.wins) / static_cast<float>(t.fights)});
  // Results iterates by blueprint and then enemy, so the stable sort leaves enemies with equal
  // rates in path order.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.blueprint != b.blueprint ? a.blueprint < b.blueprint : a.rate < b.rate;
  });
  std::string text;
  for (const Row& r : rows) text += fmt::format("{}\t{}\t{:.3f}\n", r.blueprint, r.enemy, r.rate);
  return text;
}

}  // namespace winrates

namespace winrates {

std::string EnemySummary(const Results& results) {
  std::map<std::string, Tally> byEnemy;
  for (const auto& [key, t] : results) {
    // The first access creates a zeroed tally, to which each further blueprint's counts for this
    // enemy are added.
    byEnemy[key.second].wins += t.wins;
    byEnemy[key.second].fights += t.fights;
    byEnemy[key.second].undecided += t.undecided;
  }
  std::string text;
  // Enemies with undecided fights alone are listed too, so the rate needs its guard against
  // dividing by zero.
  for (const auto& [enemy, t] : byEnemy)
    text +=
        fmt::format("{}: {} of {} won ({:.2f}), {} undecided\n", enemy, t.wins, t.fights,
                    t.fights ? static_cast<float>(t.wins) / static_cast<float>(t.fights) : 0.0f, t.undecided);
  return text;
}

}  // namespace winrates
