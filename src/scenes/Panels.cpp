#include "scenes/Panels.h"

#include <string>
#include <vector>

#include "core/controller/GameController.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "platform/prefs/Preferences.h"
#include "progression/panels/PlayerStats.h"
#include "progression/panels/StreakCounter.h"

namespace scenes {

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using progression::panels::PlayerStats;

Object& Place(Object& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {}) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<Rect>().At(anchor, size, position);
  return o;
}

Image& Fill(Object& o, Color color, float radius, float outline = 6) {
  auto& image = o.Add<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.outlineWidth = outline;
  image.outlineColor = pal::outline;
  image.raycastTarget = false;
  return image;
}

Label& Caption(Object& parent, std::string name, std::string text, float size, glm::vec2 anchor,
               glm::vec2 box, glm::vec2 position = {}, Color color = pal::white) {
  auto& o = Place(parent, std::move(name), anchor, box, position);
  auto& label = o.Add<Label>(std::move(text), size);
  label.color = color;
  label.outlineWidth = color == pal::white ? 8 : 0;
  label.outlineColor = pal::outline;
  label.shrinkToFit = true;
  label.minFontSize = size * 0.5f;
  return label;
}

void Icon(Object& parent, const std::string& icon, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  auto& image = Place(parent, "Icon", anchor, size, position).Add<Image>();
  image.texture = icon;
  image.raycastTarget = false;
}

// A flame pill: "WIN STREAK" and its number.
Object& StreakPill(Object& layer, const char* name, const char* text, Color color, Ref<Label>& number) {
  Object& pill = Place(layer, name, {0.5f, 0}, {560, 150}, {0, 200});
  Fill(pill, color, 75);
  Icon(pill, "icons/quests/flame.svg", {0, 0.5f}, {110, 110}, {24, 0});
  Caption(pill, "Text", text, 52, {0, 0.5f}, {270, 100}, {140, 0});
  number = Ref<Label>(&Caption(pill, "Count", "0", 84, {1, 0.5f}, {130, 120}, {-24, 0}));
  return pill;
}

// Redraws the statistics whenever the dialog opens.
struct PlayerStatsManager : engine::scene::Comp<PlayerStatsManager> {
  std::vector<std::pair<Ref<Label>, std::function<std::string(const PlayerStats&)>>> rows;
  Ref<Label> playerNameText;
  void OnEnable() override {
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
};

}  // namespace

void BuildStreakCounter(Object& winLayer, Object& gameoverLayer, core::controller::GameController& gc) {
  auto& counter = winLayer.Add<progression::panels::StreakCounter>();
  counter.winStreakObject =
      Ref<Object>(&StreakPill(winLayer, "WinStreak", "WIN STREAK", pal::coin, counter.winStreakText));
  Object& best = Place(*counter.winStreakObject, "Best", {0.5f, 1}, {300, 70}, {0, 56});
  Fill(best, pal::night, 35, 0);
  Caption(best, "Text", "BEST", 40, {0, 0.5f}, {140, 60}, {20, 0});
  counter.bestStreakText = Ref<Label>(&Caption(best, "Count", "0", 44, {1, 0.5f}, {120, 60}, {-20, 0}));
  counter.loseStreakObject = Ref<Object>(
      &StreakPill(gameoverLayer, "LoseStreak", "STREAK LOST", pal::enemy, counter.loseStreakText));
  counter.Connect(gc);
}

Object& BuildStatsScreen(Object& canvas) {
  Object& screen = kit::Screen(canvas, "StatsLayer");
  auto& dim = screen.CreateChild("Dim");
  dim.Add<Rect>().Fill(-200, -400, -200, -400);
  auto& shade = dim.Add<Image>();
  shade.color = pal::night;
  shade.color.a = 0.72f;
  Object& card =
      kit::Card(screen, "StatsCard", {.size = {960, 0}, .spacing = 14, .padding = {50, 50, 50, 70}});
  kit::Title(card, "STATISTICS", {120, 160});
  auto& manager = screen.Add<PlayerStatsManager>();
  manager.playerNameText = Ref<Label>(&kit::Title(card, "Player", {70, 100, 0, pal::ink, 0, false}));
  struct Line {
    const char* name;
    const char* icon;
    const char* text;
    std::function<std::string(const PlayerStats&)> value;
  };
  auto n = [](int PlayerStats::*field) {
    return [field](const PlayerStats& s) { return std::to_string(s.*field); };
  };
  const std::vector<Line> lines{
      {"Matches", "icons/sword.svg", "MATCHES", n(&PlayerStats::totalMatches)},
      {"Wins", "icons/quests/trophy.svg", "WINS", n(&PlayerStats::wins)},
      {"Losses", "icons/quests/skull.svg", "LOSSES", n(&PlayerStats::losses)},
      {"WinRate", "icons/league.svg", "WIN RATE",
       [](const PlayerStats& s) { return std::to_string(s.winRate) + "%"; }},
      {"Drowned", "icons/quests/drop.svg", "DROWNED", n(&PlayerStats::totalEnemiesDrowned)},
      {"Spikes", "icons/quests/spikes.svg", "CRUSHED BY WALLS", n(&PlayerStats::totalEnemiesKilledBySpikes)},
      {"Ground", "icons/quests/ground.svg", "KNOCKED DOWN", n(&PlayerStats::totalEnemiesKilledByGround)},
      {"Pierced", "icons/quests/chain.svg", "PIERCED", n(&PlayerStats::enemiesPierced)},
      {"Upgrades", "icons/upgrade.svg", "UPGRADES", n(&PlayerStats::totalUpgrades)},
      {"Hats", "icons/shop.svg", "HATS",
       [](const PlayerStats& s) {
         return std::to_string(s.hatsUnlocked) + "/" + std::to_string(s.totalHats);
       }},
      {"Weapons", "icons/bolt.svg", "WEAPONS",
       [](const PlayerStats& s) {
         return std::to_string(s.unlockedWeaponsCount) + "/" +
                std::to_string(PlayerStats::kTotalUnlockableWeapons);
       }},
      {"Streak", "icons/quests/flame.svg", "WIN STREAK", n(&PlayerStats::currentStreak)},
      {"BestStreak", "icons/quests/crown.svg", "BEST STREAK", n(&PlayerStats::bestStreak)},
  };
  for (const auto& line : lines) {
    Object& row = card.CreateChild(std::string("Stat") + line.name);
    row.Add<Rect>().size = {860, 76};
    Icon(row, line.icon, {0, 0.5f}, {66, 66}, {10, 0});
    Caption(row, "Name", line.text, 44, {0, 0.5f}, {540, 66}, {96, 0}, pal::night).horizontal =
        engine::ui::Align::start;
    manager.rows.emplace_back(
        Ref<Label>(&Caption(row, "Value", "0", 50, {1, 0.5f}, {220, 70}, {-10, 0}, pal::ink)), line.value);
  }
  kit::Button(card, "CloseStatsButton", "CLOSE", kit::Style::go, [s = Ref<Object>(&screen)] {
    if (s) s->SetActive(false);
  });
  screen.SetActive(false);
  return screen;
}

}  // namespace scenes
