#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace winrates {

// One pairing to measure: a blueprint (by its index in the active set and its name) against an enemy
// template path.
struct Pairing {
  int blueprintIndex = 0;
  std::string blueprint;
  std::string enemy;
};

// Wins and decided fights of each pairing.
struct Tally {
  int wins = 0, fights = 0;
  int undecided = 0;  // stalled and restarted, or another pairing came up
};
using Results = std::map<std::pair<std::string, std::string>, Tally>;

// Every blueprint of the active set against every regular and hard enemy template whose path holds `only`;
// with `bosses`, every such boss once, the blueprint left to its level.
std::vector<Pairing> AllPairings(bool bosses = false, const std::string& only = "");

// The packaged table: one "blueprint<TAB>enemy<TAB>rate" line per measured pairing, each blueprint's rows in
// ascending order of rate, as matchmaking's search expects. Pairings never decided are left out.
std::string TableText(const Results& results);
// Per enemy: fights decided, won, and the blueprints that never won against it.
std::string EnemySummary(const Results& results);

}  // namespace winrates
