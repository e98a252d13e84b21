/*
 * Each late update copies the league's current motion into the rows that exist at that moment.
 * LeagueManager owns the clock, the shifts and the motions; the component keeps no animation
 * state, so every value is written afresh each frame, including the resting ones. A row is reached
 * through the list, its first child carries the shift and the swell, and the badge below it
 * carries the place text and the medals.
 */
#pragma once
#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "battle/carts/LookFace.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/match/LevelManager.h"
#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/Tutorial.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/kit/Kit.h"
#include "progression/boosters/BoostersManager.h"
#include "progression/leaderboard/LeaderboardView.h"
#include "progression/leagues/LeagueManager.h"
#include "progression/leagues/LeagueRules.h"

namespace progression::leagues {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using LeagueRef = Ref<LeagueManager>;

// Moves the shown rows toward their places while the table rearranges: the place counts, the old badge
// shrinks away and the new one bounces in, and the player's row swells while it moves.
struct RowMover : engine::scene::Comp<RowMover> {
  LeagueRef league;
  Ref<engine::ui::ListView> list;
  void LateUpdate(float) override {
    if (!league || !list) return;
    // RowShift counts in rows, so it is scaled by one row's height plus the gap: a shift of 2 with
    // height 100 and spacing 10 gives an offset of 220.
    const float pitch = list->itemHeight + list->spacing;
    for (int i = 0; i < list->itemCount; ++i) {
      Object* row = list->RowFor(i);
      // An index may have no row object, or a row without content; it is skipped this frame and
      // tried again on the next.
      if (!row || row->children().empty()) continue;
      Object& body = *row->children().front();
      if (auto* rect = body.Get<Rect>()) rect->offset.y = league->RowShift(i) * pitch;
      const auto motion = league->MotionOf(i);
      const float t = league->MotionTime();
      // The size check guards the lookup when the list has more items than the league shows.
      const bool player =
          i < static_cast<int>(league->Shown().size()) && league->Shown()[static_cast<size_t>(i)].isPlayer;
      // Without a motion, or on another player's row, the zoom goes back to 1, so no swell sticks
      // to a row.
      if (auto* rect = body.Get<Rect>()) rect->zoom = motion && player ? motion->Swell(t) : 1.0f;
      Object* badge = body.Find("Badge");
      if (!badge) continue;
      if (auto* place = badge->Find("Place"))
        place->Get<Label>()->text = std::to_string((motion ? motion->Place(t) : i) + 1);
      for (int b = 0; b < league->ui.badges; ++b) {
        Object* medal = badge->Find("Medal" + std::to_string(b));
        if (!medal) continue;
        // At rest, only the medal whose number equals the row index shows, so rows from `badges`
        // on show none.
        const float scale = motion ? motion->Badge(b, t) : (b == i ? 1.0f : 0.0f);
        if (medal->activeSelf() != (scale > 0)) medal->SetActive(scale > 0);
        if (auto* rect = medal->Get<Rect>()) rect->zoom = scale;
      }
    }
  }
};

}  // namespace progression::leagues
