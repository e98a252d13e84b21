#pragma once
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/controller/GameController.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "platform/prefs/Preferences.h"
#include "progression/panels/PlayerStats.h"

namespace progression::panels {

using engine::scene::Ref;
using engine::ui::Label;

// Redraws the statistics whenever the dialog opens.
struct PlayerStatsManager : engine::scene::Comp<PlayerStatsManager> {
  std::vector<std::pair<Ref<Label>, std::function<std::string(const PlayerStats&)>>> rows;
  Ref<Label> playerNameText;
  Ref<Label> weaponsText;
  void OnEnable() override {
    // The weapons met as the row shows them ("3" of "3/12"), for the test tools.
    if (weaponsText)
      watch_ = engine::base::Watch::Number(
          "stats.weapons", [l = weaponsText] { return l ? std::strtod(l->text.c_str(), nullptr) : 0.0; });
    auto* gc = core::controller::GameController::Inst();
    if (!gc || !gc->dataLoaded()) return;
    const auto& record = gc->data();
    // The shop's hats are counted by the record's unlock list, which holds a flag per hat.
    const PlayerStats stats = PlayerStats::From(record, static_cast<int>(record.unlockedHats.size()));
    for (auto& [label, text] : rows)
      if (label) label->text = text(stats);
    if (playerNameText)
      playerNameText->text = platform::prefs::Preferences::Get().GetString("name").value_or("Player");
  }

 private:
  engine::base::Watch::Handle watch_;
};

}  // namespace progression::panels
