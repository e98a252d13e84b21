/*
 * Builds the streak pills, the streak chest screen and the statistics screen, and gives each the
 * component that runs it. A builder first lays out objects and stores references to them in the
 * component; the streak counter and the chest are then joined to the controller by Connect, once
 * those references are set. The chest and statistics screens are left hidden for other code to
 * show. On the chest screen later children lie over earlier ones, so the order of creation is part
 * of the layout.
 */
#include "scenes/Panels.h"
#include "core/ui/ScreenParts.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/GameController.h"
#include "core/ui/HidesBelow.h"
#include "core/ui/StandAboveCard.h"
#include "engine/anim/Animator.h"
#include "engine/base/Watch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "platform/prefs/Preferences.h"
#include "progression/panels/PlayerStats.h"
#include "progression/panels/PlayerStatsManager.h"
#include "progression/panels/StreakChestBooster.h"
#include "progression/panels/StreakCounter.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::ui::HidesBelow;
using core::ui::StandAboveCard;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using progression::panels::PlayerStats;
using progression::panels::PlayerStatsManager;

// The picture takes no taps, so they pass to whatever lies behind it.
void Icon(Object& parent, const std::string& icon, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  auto& image = Place(parent, "Icon", anchor, size, position).Add<Image>();
  image.texture = icon;
  image.raycastTarget = false;
}

// A flame pill: its caption (a text key) and its number.
Object& StreakPill(Object& layer, const char* name, const char* key, Color color, Ref<Label>& number) {
  Object& pill = Place(layer, name, {0.5f, 0}, {560, 150}, {0, 200});
  // The radius of 75 is half the height of 150, which makes the ends full half circles. A new
  // height needs a new radius.
  Backing(pill, color, 75, 6);
  Icon(pill, "icons/quests/flame.svg", {0, 0.5f}, {110, 110}, {24, 0});
  Caption(pill, "Text", "", 52, {0, 0.5f}, {270, 100}, {140, 0}).key = key;
  // The count label is returned through the reference parameter, so the counter's field is already
  // set when the pill comes back.
  number = Ref<Label>(&Caption(pill, "Count", "0", 84, {1, 0.5f}, {130, 120}, {-24, 0}));
  return pill;
}

}  // namespace

// One counter on the win layer runs both pills, though the lost-streak pill stands on the
// game-over layer. The rank-up layer may be null.
void BuildStreakCounter(Object& winLayer, Object& gameoverLayer, Object* rankUpLayer,
                        core::controller::GameController& gc) {
  auto& counter = winLayer.Add<progression::panels::StreakCounter>();
  counter.winStreakObject =
      Ref<Object>(&StreakPill(winLayer, "WinStreak", "panels.winStreak", pal::coin, counter.winStreakText));
  // The best streak is a child of the win pill, so it moves, shows and hides with it.
  Object& best = Place(*counter.winStreakObject, "Best", {0.5f, 1}, {300, 70}, {0, 56});
  Backing(best, pal::night, 35, 0);
  Caption(best, "Text", "BEST", 40, {0, 0.5f}, {140, 60}, {20, 0}).key = "panels.best";
  counter.bestStreakText = Ref<Label>(&Caption(best, "Count", "0", 44, {1, 0.5f}, {120, 60}, {-20, 0}));
  counter.loseStreakObject = Ref<Object>(
      &StreakPill(gameoverLayer, "LoseStreak", "panels.streakLost", pal::enemy, counter.loseStreakText));
  counter.rankUpLayer = Ref<Object>(rankUpLayer);
  // Each layer is searched for all three names and the misses are skipped, so the list holds just
  // the cards that exist. Both pills get the full list, because either may have to stand above
  // whichever card its layer shows.
  std::vector<Ref<Object>> cards;
  for (Object* layer : {&winLayer, &gameoverLayer, rankUpLayer})
    if (layer)
      for (const char* name : {"WinCard", "GameoverCard", "RankUpCard"})
        if (Object* card = layer->Find(name)) cards.emplace_back(card);
  for (Object* pill : {counter.winStreakObject.Get(), counter.loseStreakObject.Get()})
    if (pill) pill->Add<StandAboveCard>().cards = cards;
  // Connect comes after the pills and cards are in place, since events may reach the counter from
  // here on.
  counter.Connect(gc);
}

// Sparks of the engine's particles, drawn as interface dots at the object's centre.
engine::render::ParticleSystem& Sparks(Object& parent, const std::string& name, glm::vec2 at) {
  // The particles are set to run once and fall. The caller picks a burst or a rate through the
  // settings, and a steady effect has to turn loop on itself.
  Object& o = Place(parent, name, {0.5f, 0.5f}, {10, 10}, at);
  auto& ps = o.Add<engine::render::ParticleSystem>();
  o.Add<engine::ui::ParticleImages>();
  ps.settings.gravity = {0, -900, 0};  // design units: y up for the particles
  ps.settings.loop = false;
  return ps;
}

// Parts are created from back to front: dim, texts and orbs, fade, chest, sparks, rewards and, at
// the end, the tap area. Moving one in this order changes what covers it. The booster that is
// returned lives on the screen object.
progression::panels::StreakChestBooster& BuildStreakChest(Object& canvas,
                                                          core::controller::GameController& gc) {
  using progression::panels::StreakChest;
  Object& screen = kit::Screen(canvas, "ChestLayer");
  auto& dim = screen.CreateChild("Dim");
  // Negative margins let the dim reach 200 units past the sides and 400 past the top and bottom,
  // so no bright edge shows around the layer.
  dim.Add<Rect>().Fill(-200, -400, -200, -400);
  auto& shade = dim.Add<Image>();
  shade.color = pal::night;
  shade.color.a = 0.92f;
  auto& booster = screen.Add<progression::panels::StreakChestBooster>();
  booster.screen = Ref<Object>(&screen);
  // The chest grows by a factor a tap; at 1.06 ten taps stay clear of the orbs below it.
  booster.chestScaleIncrease = 0.06f;
  // A flat picture turned edge-on vanishes, so the chest turns a third of the way and back.
  booster.chestRotationDegrees = 35;
  // Every part stands at a set distance from the chest at the screen's middle (as on a 1920-unit screen).
  Label& title = Caption(screen, "Title", "WIN STREAK CHEST", 100, {0.5f, 0}, {960, 160});
  title.key = "panels.streakChest";
  // Negative distances go up from the middle and positive ones down. On a 1920-unit screen the
  // middle is at 960, so -740 is 220 from the top.
  FromCentre(title.object(), -740);
  Object& streak = Place(screen, "Streak", {0.5f, 0}, {420, 130});
  FromCentre(streak, -560);
  Backing(streak, pal::coin, 65, 6);
  Icon(streak, "icons/quests/flame.svg", {0, 0.5f}, {100, 100}, {20, 0});
  booster.streakText = Ref<Label>(&Caption(streak, "Count", "0", 84, {0.5f, 0.5f}, {200, 110}, {40, 0}));
  Object& orbs = Place(screen, "Orbs", {0.5f, 0.5f}, {1000, 110});
  // Taking 380 as the distance to the row's middle, its top edge is 380 - 55 = 325 below the
  // chest's centre. Ten taps at 1.06 bring the 340-unit chest to about 609, half of which is 304,
  // so some 20 units stay free.
  FromCentre(orbs, 380);
  auto& row = orbs.Add<engine::ui::Row>();
  row.spacing = 11;
  row.along = engine::ui::Align::center;
  // Ten orbs take 10 x 88 + 9 x 11 = 979 of the row's 1000 units. An eleventh would need 1078, so
  // a larger kMaxOrbs calls for smaller orbs or spacing.
  for (int i = 0; i < StreakChest::kMaxOrbs; ++i) {
    Object& orb = orbs.CreateChild("Orb" + std::to_string(i));
    orb.Add<Rect>().size = {88, 88};
    Backing(orb, engine::ui::Darker(pal::night, -0.25f), 44, 6);
    // The filled sphere lies over the dark socket, so switching it off leaves an empty orb.
    Object& full = Place(orb, "SphereFull", {0.5f, 0.5f}, {70, 70});
    Backing(full, pal::coin, 35, 0);
    Object& glow = Place(full, "Glow", {0.5f, 0.5f}, {30, 30}, {-12, -12});  // goes with the fill
    Backing(glow, pal::white, 15, 0);
    auto& fire = Sparks(orb, "FireSpark", {0, -20}).settings;
    fire.loop = true;
    fire.rate = 24;
    fire.lifetime = {0.4f, 0.7f};
    fire.speed = {60, 140};
    fire.spread = 30;
    fire.size = {14, 24};
    // Replaces the fall that Sparks sets: with y up, 120 lets the flames rise.
    fire.gravity = {0, 120, 0};
    fire.startColor = engine::ui::Hex(0xFF9F1C);
    fire.endColor = engine::ui::Hex(0xF0483E, 0);
    // The booster gets the orb alone, so SphereFull and FireSpark can be reached from it just as
    // children. Check the booster before renaming them.
    booster.streakElements.emplace_back(&orb);
  }
  booster.tapToBoostText =
      Ref<Object>(&Keyed(Caption(screen, "TapToBoost", "TAP TO BOOST!", 80, {0.5f, 0.5f}, {900, 130}),
                         "panels.tapToBoost")
                       .object());
  FromCentre(*booster.tapToBoostText, 537);
  booster.tapToOpenText = Ref<Object>(
      &Keyed(Caption(screen, "TapToOpen", "TAP TO OPEN!", 80, {0.5f, 0.5f}, {900, 130}), "panels.tapToOpen")
           .object());
  // The same spot as the boost text, so showing both at once would print one over the other.
  FromCentre(*booster.tapToOpenText, 537);
  // Everything above dims behind the rewards once the chest opens; the chest stays in front.
  Object& fade = screen.CreateChild("RewardFade");
  fade.Add<Rect>().Fill(-200, -400, -200, -400);
  auto& fadeImage = fade.Add<Image>();
  fadeImage.color = pal::night;
  // Starts fully clear and is darkened later through rewardFade. It takes no taps at any strength.
  fadeImage.color.a = 0;
  fadeImage.raycastTarget = false;
  booster.rewardFade = Ref<Object>(&fade);
  Object& chest = Place(screen, "Chest", {0.5f, 0.5f}, {340, 340});
  // Both pictures fill the chest object, so its growth and turning carry over to whichever one is
  // visible.
  for (const char* state : {"Closed", "Open"}) {
    Object& picture = chest.CreateChild(state);
    picture.Add<Rect>().Fill();
    auto& image = picture.Add<Image>();
    // The first letter picks the picture: "Closed" gives the shut chest and "Open" the other. A
    // further state beginning with C would also get the shut one.
    image.texture = state[0] == 'C' ? "icons/chest.svg" : "icons/chest-open.svg";
    image.preserveAspect = false;  // narrows as the chest turns
    image.raycastTarget = false;
  }
  booster.chestAnimator = Ref<engine::anim::Animator>(
      &chest.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/streak-chest.json")));
  booster.chest = Ref<Object>(&chest);
  auto& boost = Sparks(screen, "BoostParticle", {0, 0}).settings;
  boost.burst = 26;
  boost.lifetime = {0.35f, 0.7f};
  boost.speed = {380, 760};
  boost.size = {14, 26};
  boost.drag = 2;
  boost.startColor = engine::ui::Hex(0xFFF3B0);
  boost.endColor = engine::ui::Hex(0xFFC425, 0.4f);
  // Only the settings were kept above, so the system is fetched by name. The result is used
  // without a test because Sparks has just made it; the name has to match in both places, as it
  // does for the opening sparks below.
  booster.boostParticle = Ref<engine::render::ParticleSystem>(
      screen.FindDeep("BoostParticle")->Get<engine::render::ParticleSystem>());
  auto& open = Sparks(screen, "ChestOpenParticle", {0, -60}).settings;
  open.burst = 70;
  open.lifetime = {0.6f, 1.2f};
  open.speed = {500, 1200};
  open.size = {16, 34};
  open.drag = 1.5f;
  open.startColor = pal::white;
  open.endColor = engine::ui::Hex(0xFFC425, 0.5f);
  booster.chestOpenParticle = Ref<engine::render::ParticleSystem>(
      screen.FindDeep("ChestOpenParticle")->Get<engine::render::ParticleSystem>());
  // The tiles fly out of the chest's centre; the container draws them at 0.62 of their size, so the
  // spread radius is in its units (300 design units on screen).
  Object& rewards = Place(screen, "Rewards", {0.5f, 0.5f}, {10, 10});
  rewards.Get<Rect>()->zoom = 0.62f;
  // About 484 in the container's units, which the zoom brings back to 300. The two values of 0.62
  // have to change together.
  booster.rewardSpreadRadius = 300 / 0.62f;
  rewards.SetActive(false);
  booster.rewardsContainer = Ref<Object>(&rewards);
  Object& unlocked = Place(screen, "NewItemUnlocked", {0.5f, 0}, {700, 330});
  FromCentre(unlocked, -810);
  unlocked.Add<engine::ui::Group>();
  Keyed(Caption(unlocked, "Title", "NEW PART!", 76, {0.5f, 0}, {700, 100}), "panels.newPart");
  Object& slot = Place(unlocked, "Slot", {0.5f, 1}, {240, 300}, {0, 40});
  slot.Get<Rect>()->zoom = 0.72f;
  unlocked.SetActive(false);
  booster.newItemUnlocked = Ref<Object>(&unlocked);
  // Makes one tile for a reward id and shows the id itself as its text. The tile is a child of the
  // box, which owns it; the pointer is for the caller to move it, not to delete it. Nothing is
  // captured, so the function can be called long after this builder has returned.
  booster.makeReward = [](Object& box, const std::string& id) -> Object* {
    Object& tile = box.CreateChild("Reward_" + id);
    tile.Add<Rect>().size = {180, 120};
    Backing(tile, pal::paper, 30, 6);
    Caption(tile, "Name", id, 40, {0.5f, 0.5f}, {170, 100}, {}, pal::night);
    return &tile;
  };
  booster.tapToContinueText =
      Ref<Object>(&Keyed(Caption(screen, "TapToContinue", "TAP TO CONTINUE", 70, {0.5f, 0.5f}, {900, 120}),
                         "panels.tapToContinue")
                       .object());
  FromCentre(*booster.tapToContinueText, 684);
  // The whole screen is the tap area, above everything else on it.
  auto& tap = kit::Button(screen, "ChestTapArea", "", kit::Style::paper,
                          [b = Ref<progression::panels::StreakChestBooster>(&booster)] {
                            if (b) b->Boost();
                          });
  tap.object().Get<Rect>()->Fill(0, 0, 0, 0);
  // Alpha 0 makes the button's images invisible but leaves them in place, so they can still catch
  // the tap. Switching the objects off would take the tap area away with them.
  for (auto* image : tap.object().GetAllInChildren<Image>(true)) image->color.a = 0;
  // Joined to the controller when every reference above is set, and before the screen is hidden.
  booster.Connect(gc);
  screen.SetActive(false);
  return booster;
}

// Null entries are skipped, so a caller can list screens that may not have been built. The hiding
// itself is the work of the HidesBelow component on the shown screen.
void HideWhenShown(Object& screen, const std::vector<Object*>& below) {
  auto& hides = screen.Add<HidesBelow>();
  for (Object* o : below)
    if (o) hides.below.emplace_back(o);
}

// The rows come from one table. Each entry pairs a caption with a function that turns the player's
// stats into text, and the manager keeps that function next to the label it fills. A new statistic
// therefore needs one more entry and no other change here.
Object& BuildStatsScreen(Object& canvas) {
  Object& screen = kit::Screen(canvas, "StatsLayer");
  auto& dim = screen.CreateChild("Dim");
  dim.Add<Rect>().Fill(-200, -400, -200, -400);
  auto& shade = dim.Add<Image>();
  shade.color = pal::night;
  shade.color.a = 0.72f;
  Object& card =
      kit::Card(screen, "StatsCard", {.size = {960, 0}, .spacing = 14, .padding = {50, 50, 50, 70}});
  kit::Title(card, "STATISTICS", {120, 160}).key = "stats.title";
  auto& manager = screen.Add<PlayerStatsManager>();
  // "Player" stands until the manager writes the name.
  manager.playerNameText = Ref<Label>(&kit::Title(card, "Player", {70, 100, 0, pal::ink, 0, false}));
  struct Line {
    const char* name;
    const char* icon;
    const char* key;
    std::function<std::string(const PlayerStats&)> value;
  };
  // Makes the text function for a plain int field from a pointer to that member: for wins = 12 the
  // row reads "12". Rows with a percent sign or a total bring their own function.
  auto n = [](int PlayerStats::*field) {
    return [field](const PlayerStats& s) { return std::to_string(s.*field); };
  };
  const std::vector<Line> lines{
      {"Matches", "icons/sword.svg", "stats.matches", n(&PlayerStats::totalMatches)},
      {"Wins", "icons/quests/trophy.svg", "stats.wins", n(&PlayerStats::wins)},
      {"Losses", "icons/quests/skull.svg", "stats.losses", n(&PlayerStats::losses)},
      {"WinRate", "icons/league.svg", "stats.winRate",
       [](const PlayerStats& s) { return std::to_string(s.winRate) + "%"; }},
      {"Drowned", "icons/quests/drop.svg", "stats.drowned", n(&PlayerStats::totalEnemiesDrowned)},
      {"Spikes", "icons/quests/spikes.svg", "stats.spikes", n(&PlayerStats::totalEnemiesKilledBySpikes)},
      {"Ground", "icons/quests/ground.svg", "stats.ground", n(&PlayerStats::totalEnemiesKilledByGround)},
      {"Pierced", "icons/quests/chain.svg", "stats.pierced", n(&PlayerStats::enemiesPierced)},
      {"Upgrades", "icons/upgrade.svg", "stats.upgrades", n(&PlayerStats::totalUpgrades)},
      {"Hats", "icons/shop.svg", "stats.hats",
       [](const PlayerStats& s) {
         // With 3 of 20 hats unlocked the row reads "3/20".
         return std::to_string(s.hatsUnlocked) + "/" + std::to_string(s.totalHats);
       }},
      {"Weapons", "icons/bolt.svg", "stats.weapons",
       [](const PlayerStats& s) {
         // The total is a constant of PlayerStats, unlike the hats' total, which comes with the
         // stats.
         return std::to_string(s.unlockedWeaponsCount) + "/" +
                std::to_string(PlayerStats::kTotalUnlockableWeapons);
       }},
      {"Streak", "icons/quests/flame.svg", "panels.winStreak", n(&PlayerStats::currentStreak)},
      {"BestStreak", "icons/quests/crown.svg", "stats.bestStreak", n(&PlayerStats::bestStreak)},
  };
  // Rows appear in table order. Thirteen rows of 76 with gaps of 14 take 13 x 76 + 12 x 14 = 1156
  // units, and each further one adds 90 to the card.
  for (const auto& line : lines) {
    Object& row = card.CreateChild(std::string("Stat") + line.name);
    row.Add<Rect>().size = {860, 76};
    Icon(row, line.icon, {0, 0.5f}, {66, 66}, {10, 0});
    Label& name = Caption(row, "Name", "", 44, {0, 0.5f}, {540, 66}, {96, 0}, pal::night);
    name.horizontal = engine::ui::Align::start;
    name.key = line.key;
    Ref<Label> value(&Caption(row, "Value", "0", 50, {1, 0.5f}, {220, 70}, {-10, 0}, pal::ink));
    // The names are plain C strings, so == on them would compare addresses; string_view compares
    // the letters. The weapons label is kept twice, in weaponsText and in its row.
    if (std::string_view(line.name) == "Weapons") manager.weaponsText = value;
    // The function is copied into the manager, so it outlives the local table.
    manager.rows.emplace_back(value, line.value);
  }
  kit::Button(card, "CloseStatsButton", "CLOSE", kit::Style::go,
              [s = Ref<Object>(&screen)] {
                if (s) s->SetActive(false);
              })
      .object()
      .GetInChildren<Label>()
      ->key = "common.close";
  // Hidden once built; the close button does the same through its Ref.
  screen.SetActive(false);
  return screen;
}

}  // namespace scenes
