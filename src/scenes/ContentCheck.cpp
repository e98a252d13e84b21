/*
 * Runs the loader for each kind of game data and gathers the messages of those that throw,
 * discarding whatever they load. ContentFaults sends whole folders and single files through one
 * catching helper, so its list follows the order of the calls. CheckContent turns the front of
 * that list into an exception. No state is kept here between calls.
 */
#include "scenes/ContentCheck.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "battle/arena/ArenaShape.h"
#include "battle/arena/LookPreset.h"
#include "battle/carts/CartTemplate.h"
#include "battle/carts/SkinCatalog.h"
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

// Cuts the last extension and keeps the folder: "carts/a.json" has 12 characters and loses 5,
// leaving "carts/a". A path with no extension comes back whole.
std::string WithoutExtension(const std::string& path) {
  return path.substr(0, path.size() - std::filesystem::path(path).extension().string().size());
}

// Throws at the first bad entry and returns nothing, as the names are only checked here. The index
// in the message counts from zero, so a number in third place is reported as key [2].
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

std::vector<std::string> ContentFaults() {
  std::vector<std::string> faults;
  // Turns a throw into one line of the list. Only exceptions derived from std::exception are
  // caught; another type would leave ContentFaults.
  const auto check = [&faults](const auto& read) {
    try {
      read();
    } catch (const std::exception& e) {
      faults.emplace_back(e.what());
    }
  };
  // The outer check covers the listing of the folder itself and the inner one each file, so a bad
  // file does not end the loop over the rest.
  const auto each = [&check](std::string_view folder, const auto& read) {
    check([&] {
      for (const auto& file : Assets::List(folder, ".json")) check([&] { read(file); });
    });
  };
  for (std::string_view folder : battle::carts::kTemplateFolders)
    each(folder, [](const std::string& file) { battle::carts::CartTemplate::Load(WithoutExtension(file)); });
  each("arenas", [](const std::string& file) { battle::arena::ArenaShape::Load(file); });
  each("looks", [](const std::string& file) { battle::arena::LookPreset::Load(file); });
  each("anims", [](const std::string& file) { engine::anim::Controller::Load(file); });
  // Recipes load by bare name: a path ending in hit.json is passed as hit.
  each("sounds", [](const std::string& file) {
    engine::audio::LoadRecipe(std::filesystem::path(file).stem().string());
  });
  check([] {
    std::string group;
    core::services::LoadSoundBank("sounds/banks/game.json", group);
  });
  check([] { battle::match::MatchContent::Load(); });
  // The file is optional: when absent nothing is added, when present it has to parse.
  check([] {
    if (Assets::Exists(battle::match::MatchMaker::kPath))
      battle::match::MatchMaker::Parse(Assets::ReadText(battle::match::MatchMaker::kPath));
  });
  check([] { battle::effects::FightEffectLooks::Load(); });
  check([] { battle::effects::MenuEffects::Load(); });
  check([] { meta::inventory::CartPartCatalog::Load(); });
  check([] { battle::carts::SkinCatalog::Load(); });
  check([] { battle::weapons::WeaponContent::Load(); });
  check([] { meta::offers::OfferService::LoadOffers(); });
  check([] { meta::offerwall::AlmediaContent::Load(); });
  check([] { core::ui::SettingsLinks::FromSettings(); });
  check([] { CheckNames("nicknames.json"); });
  check([] { progression::leagues::LeagueTable::Load(); });
  check([] { progression::quests::QuestCatalogue::Load(); });
  check([] { progression::ranking::CountryCodes::Load(); });
  check([] { progression::maps::EventMapContent::Load(); });
  check([] { progression::maps::WorldMapContent::Load(); });
  check([] { progression::base::BuildingsDatabase::Load(); });
  check([] { seasonal::adapters::CheckSeasonalContent(); });
  return faults;
}

void CheckContent() {
  // The whole list is gathered first, even though one line is thrown.
  const std::vector<std::string> faults = ContentFaults();
  if (!faults.empty()) throw AssetError(faults.front());
}

}  // namespace scenes
