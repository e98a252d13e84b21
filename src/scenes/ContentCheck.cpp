#include "scenes/ContentCheck.h"

#include <filesystem>
#include <string>

#include "battle/arena/ArenaShape.h"
#include "battle/arena/LookPreset.h"
#include "battle/carts/CartTemplate.h"
#include "battle/effects/FightEffects.h"
#include "battle/match/MatchContent.h"
#include "battle/match/MatchMaker.h"
#include "battle/weapons/WeaponContent.h"
#include "core/services/SoundBankFile.h"
#include "core/ui/SettingsLinks.h"
#include "engine/anim/Controller.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Recipe.h"
#include "meta/inventory/CartPart.h"
#include "meta/offers/OfferService.h"
#include "meta/offerwall/AlmediaContent.h"
#include "progression/base/BuildingsDatabase.h"
#include "progression/leagues/LeagueTable.h"
#include "progression/maps/EventMapContent.h"
#include "progression/maps/WorldMapContent.h"
#include "progression/quests/QuestCatalogue.h"
#include "progression/ranking/CountryCodes.h"
#include "seasonal/adapters/SeasonalContent.h"

namespace scenes {
namespace {

using engine::assets::AssetError;
using engine::assets::Assets;

std::string WithoutExtension(const std::string& path) {
  return path.substr(0, path.size() - std::filesystem::path(path).extension().string().size());
}

void CheckNames(std::string_view file) {
  const auto names = Assets::ReadJson(file);
  if (!names.IsArray() || names.Size() == 0)
    throw AssetError("Malformed asset " + std::string(file) + ": expected a list of names");
  for (size_t i = 0; i < names.Size(); ++i)
    if (!names.AsArray()[i].IsString())
      throw AssetError("Malformed asset " + std::string(file) + ", key [" + std::to_string(i) +
                       "]: expected text");
}

}  // namespace

void CheckContent() {
  for (const char* folder : {"Prefabs/Blueprints", "Prefabs/Enemies", "Prefabs/FirstLevels",
                             "Prefabs/StrongEnemies", "Prefabs/StrongEnemiesNew", "Prefabs/Bosses"})
    for (const auto& file : Assets::List(folder, ".json"))
      battle::carts::CartTemplate::Load(WithoutExtension(file));
  for (const auto& file : Assets::List("arenas", ".json")) battle::arena::ArenaShape::Load(file);
  for (const auto& file : Assets::List("looks", ".json")) battle::arena::LookPreset::Load(file);
  for (const auto& file : Assets::List("anims", ".json")) engine::anim::Controller::Load(file);
  for (const auto& file : Assets::List("sounds", ".json"))
    engine::audio::LoadRecipe(std::filesystem::path(file).stem().string());
  std::string group;
  core::services::LoadSoundBank("sounds/banks/game.json", group);
  battle::match::MatchContent::Load();
  if (Assets::Exists(battle::match::MatchMaker::kPath))
    battle::match::MatchMaker::Parse(Assets::ReadText(battle::match::MatchMaker::kPath));
  battle::effects::FightEffectLooks::Load();
  meta::inventory::CartPartCatalog::Load();
  battle::weapons::WeaponContent::Load();
  meta::offers::OfferService::LoadOffers();
  meta::offerwall::AlmediaContent::Load();
  core::ui::SettingsLinks::FromSettings();
  CheckNames("nicknames.json");
  progression::leagues::LeagueTable::Load();
  progression::quests::QuestCatalogue::Load();
  progression::ranking::CountryCodes::Load();
  progression::maps::EventMapContent::Load();
  progression::maps::WorldMapContent::Load();
  progression::base::BuildingsDatabase::Load();
  seasonal::adapters::CheckSeasonalContent();
}

}  // namespace scenes
