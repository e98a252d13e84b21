#pragma once
#include <string>
#include <vector>

#include "core/save/Quest.h"

namespace progression::quests {

using QuestKind = core::save::Quest::Types;

// The content of one quest kind: its row's caption and icon, its numbers by level, and the feature
// without which it is never dealt (empty: always dealt).
struct QuestDef {
  QuestKind type = QuestKind::unknown;
  std::string caption;  // "{0}" takes the target; "{s}" and "{es}" are plural endings, empty for 1
  std::string icon;     // relative to assets/
  float baseValue = 1, multValue = 0;
  float baseTime = 600, multTime = 0, maxTime = 3600;  // seconds
  int baseReward = 50, multReward = 0;                 // coins
  int maxLvl = 999999;
  bool startActive = false;  // dealt at the very first run
  std::string feature;       // a feature flag's name
};

// Every quest kind the game deals, read from assets/quests/quests.json. Each kind appears once.
class QuestCatalogue {
 public:
  static constexpr const char* kFile = "quests/quests.json";

  // Throws engine::assets::AssetError naming the file and key of what is wrong.
  static QuestCatalogue Load(const std::string& file = kFile);

  std::vector<QuestDef> defs;

  const QuestDef* Find(QuestKind type) const;
  // A fresh, inactive record of the kind, at level 0.
  static core::save::Quest NewRecord(const QuestDef& def);
  // The caption with the target written in: "Win {0} fight{s}" reads "Win 3 fights", "Win 1 fight".
  static std::string Caption(const std::string& format, float target);
};

}  // namespace progression::quests
