/*
 * Ties the league screen to its panel's lifetime: enabling the object this component sits on opens
 * the league, and disabling it closes the league. Code that shows the panel therefore need not
 * call the manager itself.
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

// Opens the league with its panel, so every way to the panel fills it.
struct OpenOnEnable : engine::scene::Comp<OpenOnEnable> {
  // Set this before the panel is first enabled. With an empty reference both handlers do nothing,
  // and assigning it later does not open the league until the next enable.
  LeagueRef league;
  void OnEnable() override {
    if (league) league->Open();
  }
  // Pairs with OnEnable, so hiding the panel by whatever route also reaches Close.
  void OnDisable() override {
    if (league) league->Close();
  }
};

}  // namespace progression::leagues
