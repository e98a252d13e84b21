#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace progression::leagues {

// A factor by a value in [0, 1], straight between its keys; flat before the first and after the last.
struct Curve {
  std::vector<glm::vec2> keys;  // (x, factor), by x
  float Evaluate(float x) const;
};

// One league of the table; index 0 is the lowest.
struct LeagueInfo {
  std::string nameLocale;  // localisation key, also the name shown when it has no translation
  std::string icon;        // asset path of the large icon
  std::string iconSmall;   // the tab's icon
  engine::ui::Color fontColor{1};
  int promotePos = 3;  // places 1..promotePos go up; 0: nobody
  int demotePos = 8;   // places after demotePos go down
  int baseTargetScore = 30;
  std::string LocalizedName() const;
};

// The league table and the curves that move the simulated players' scores. Content, read once.
struct LeagueTable {
  std::vector<LeagueInfo> leagues;
  std::vector<Curve> scoreDistributions;  // one is picked per bot by its name
  Curve playersSpeedDistribution;         // by the bot's row, (row + 1) / players

  static constexpr std::string_view kFile = "leagues/leagues.json";
  // Throws engine::assets::AssetError naming the file and key of what is wrong.
  static LeagueTable Load(std::string_view file = kFile);
  // The packaged table, loaded on first use; an unreadable file is logged and gives one plain league.
  static const LeagueTable& Packaged();
};

}  // namespace progression::leagues
