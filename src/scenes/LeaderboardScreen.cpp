#include "scenes/LeaderboardScreen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "battle/match/OpponentNames.h"
#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"
#include "core/services/PrivacyUtils.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Localization.h"
#include "platform/prefs/Preferences.h"
#include "progression/leaderboard/GameOverScreenController.h"
#include "progression/leaderboard/LeaderboardConfig.h"
#include "progression/leaderboard/LeaderboardController.h"
#include "progression/leaderboard/LeaderboardItemView.h"
#include "progression/leaderboard/LeaderboardRankConfigModel.h"
#include "progression/leaderboard/LeaderboardView.h"
#include "progression/ranking/CountryCodes.h"

namespace scenes {

using core::ui::Confetti;

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;
using progression::leaderboard::LeaderboardItemView;
using progression::leaderboard::LeaderboardView;

// Five whole rows show, the player's in the middle: an odd count centres a row with no row cut at the ends.
constexpr float kRowHeight = 150, kRowSpacing = 10;  // design units
constexpr float kListHeight = 5 * (kRowHeight + kRowSpacing) - kRowSpacing;
// Title, list, stars and buttons stand in one block in the screen's middle, at either aspect.
constexpr float kBlockHeight = 1500;
constexpr float kStarsPerLevel = 3;

// Bands of twenty rows, gold at the top.
const std::vector<engine::ui::Color> kBands = {engine::ui::Hex(0xFFD86B), engine::ui::Hex(0xDCE8F7),
                                               engine::ui::Hex(0xF4D7B8), engine::ui::Hex(0xD9F0D2),
                                               engine::ui::Hex(0xEDE3FA)};

LeaderboardItemView& BuildRow(Object& row, engine::ui::Color text) {
  Object& body = row.CreateChild("Body");
  body.Add<Rect>().Fill();
  auto& view = row.Add<LeaderboardItemView>();
  auto& backing = Backing(body, pal::paper, 34, 5);
  backing.raycastTarget = true;  // a drag on a row scrolls the list
  view.background = Ref<engine::ui::Image>(&backing);
  view.rank = Ref<Label>(&TextBox(body, "Rank", "#1", 54, {0, 0.5f}, {200, 100}, {20, 0}, text));
  view.flag = Ref<Label>(&TextBox(body, "Flag", "", 76, {0, 0.5f}, {110, 110}, {230, 0}, text));
  view.flag->outlineWidth = 0;
  view.playerName = Ref<Label>(&TextBox(body, "Name", "", 50, {0, 0.5f}, {330, 100}, {350, 0}, text));
  Picture(Place(body, "Star", {1, 0.5f}, {70, 70}, {-195, 0}), "icons/star.svg");
  view.score = Ref<Label>(&TextBox(body, "Score", "0", 54, {1, 0.5f}, {170, 100}, {-20, 0}, text));
  return view;
}

// The rank the player holds after `wins` wins: the climb over the levels to the top is spread by the
// package's curve, a little more of it early on.
int RankAfter(const std::vector<float>& gains, int wins) {
  float climbed = 0;
  for (int i = 0; i < wins && i < static_cast<int>(gains.size()); ++i)
    climbed += gains[static_cast<size_t>(i)];
  return std::max(0, LeaderboardView::kCells - 1 - static_cast<int>(std::lround(climbed)));
}

void BuildList(Object& card, LeaderboardView& view) {
  Object& listObject = Place(card, "GlobalLeaderboardList", {0.5f, 0}, {960, kListHeight}, {0, 20});
  auto& list = listObject.Add<engine::ui::ListView>();
  list.itemHeight = kRowHeight;
  list.spacing = kRowSpacing;
  list.itemCount = LeaderboardView::kCells;
  list.build = [](Object& row) { BuildRow(row, pal::night); };
  list.bind = [v = Ref<LeaderboardView>(&view)](Object& row, int index) {
    if (auto* item = row.Get<LeaderboardItemView>(); v && item) v->BindCell(*item, index);
  };
  view.scroller = Ref<engine::ui::ListView>(&list);
  // The player's row stands over the middle of the list, where the climb brings its rank.
  Object& own = Place(card, "GlobalLeaderboardPlayer", {0.5f, 0}, {1000, kRowHeight + 20},
                      {0, 20 + kListHeight / 2 - (kRowHeight + 20) / 2});
  auto& item = BuildRow(own, pal::white);
  view.playerLeaderboardItem = Ref<LeaderboardItemView>(&item);
  // The list cannot centre its first and last rows: there the player's row moves onto its rank's place.
  // The list's top padding is one row (the view sets it when it plays).
  const float pitch = kRowHeight + kRowSpacing;
  const float end = kRowHeight + LeaderboardView::kCells * pitch - kRowSpacing - kListHeight;
  for (int rank = 0; rank < LeaderboardView::kCells; ++rank) {
    const float centre = kRowHeight + static_cast<float>(rank) * pitch + kRowHeight / 2;
    const float offset = std::clamp(centre - kListHeight / 2, 0.0f, end);
    view.playerRankPositionY.push_back(20 + centre - offset - (kRowHeight + 20) / 2);
  }
}

// The player's row starts each showing blank; it wears the player's name, country and colour.
void DressPlayerRow(LeaderboardView& view) {
  auto* row = view.playerLeaderboardItem.Get();
  if (!row) return;
  auto model = row->model();
  const std::string name = platform::prefs::Preferences::Get().GetText("name", "");
  model.Name = name.empty() ? engine::ui::Localization::Get().Text("common.you") : name;
  const std::string country = core::services::PrivacyUtils::GetLocale();
  model.Flag = progression::ranking::CountryCodes::FlagEmoji(country.empty() ? "US" : country);
  model.LeagueColor = pal::ink;
  row->SetModel(model);
}

void BuildButtons(Object& layer, LeaderboardView& view) {
  auto& stars = Place(layer, "GlobalLeaderboardStars", {0.5f, 1}, {320, 110}, {0, -370});
  Backing(stars, pal::night, 55, 6);  // the level's stars on a pill of their own, over whatever lies behind
  Picture(Place(stars, "Star", {0, 0.5f}, {90, 90}, {20, 0}), "icons/star.svg");
  view.rvStarCountText = Ref<Label>(&TextBox(stars, "Count", "0", 80, {0, 0.5f}, {180, 110}, {130, 0}));
  auto& video = kit::Button(layer, "GlobalLeaderboardRvButton", "DOUBLE STARS", kit::Style::video,
                            [v = Ref<LeaderboardView>(&view)] {
                              if (v) v->OnRvClicked();
                            },
                            {{640, 170}, 64, "icons/video.svg"});
  video.object().Get<Rect>()->At({0.5f, 1}, {640, 170}, {0, -180});
  view.rvButton = Ref<Object>(&video.object());
  auto& next = kit::Button(layer, "GlobalLeaderboardContinueButton", "CONTINUE", kit::Style::go,
                           [v = Ref<LeaderboardView>(&view)] {
                             if (v) v->OnContinueClicked();
                           },
                           {{560, 160}, 64, {}});
  next.object().Get<Rect>()->At({0.5f, 1}, {560, 160}, {0, 0});
  view.continueButton = Ref<Object>(&next.object());
}

void Decorate(LeaderboardView& view) {
  auto names = battle::match::NameLoader::GetNames();
  auto flags = progression::ranking::CountryCodes::Load();
  view.leagueInterval = 20;
  view.leagueColors = kBands;
  view.decorate = [names, flags, v = Ref<LeaderboardView>(&view)](auto& model, int index) {
    // The same rival holds a row on every showing: a fixed mix of the row's index.
    const auto mix = static_cast<size_t>(index) * 2654435761u;
    if (!names.empty()) model.Name = names[mix % names.size()];
    if (!flags.empty())
      model.Flag = progression::ranking::CountryCodes::FlagEmoji(flags[(mix >> 7) % flags.size()]);
    if (v && !v->leagueColors.empty() && v->leagueInterval > 0)
      model.LeagueColor =
          v->leagueColors[static_cast<size_t>(index / v->leagueInterval) % v->leagueColors.size()];
  };
}

}  // namespace

void BuildLeaderboard(core::controller::GameController& gc, core::ui::UIManager& ui) {
  Object& canvas = *ui.layers.win->parent();
  Object& layer = kit::Screen(canvas, "GlobalLeaderboardLayer");
  Dim(layer);
  auto& view = layer.Add<LeaderboardView>();
  auto& screens = layer.Add<progression::leaderboard::GameOverScreenController>();
  view.gameOverScreenController = Ref<progression::leaderboard::GameOverScreenController>(&screens);
  layer.Add<progression::leaderboard::LeaderboardController>().leaderboardView = Ref<LeaderboardView>(&view);
  Object& block = Place(layer, "Block", {0.5f, 0.5f}, {1080, kBlockHeight});
  TextBox(block, "Title", "WORLD STARS", 110, {0.5f, 0}, {900, 140});
  Object& card = Place(block, "Card", {0.5f, 0}, {1040, kListHeight + 40}, {0, 160});
  Backing(card, pal::night, 48, 6);
  BuildList(card, view);
  BuildButtons(block, view);
  Decorate(view);
  static progression::leaderboard::LeaderboardRankConfigModel ranks;  // generated once a run
  ranks.rankPerLevelDistribution = [](float t) { return 0.6f + 0.4f * (1 - t); };
  view.leaderboardRankConfigModel = &ranks;
  const Ref<Object> layerRef(&layer), canvasRef(&canvas);
  view.confetti = [layerRef, v = Ref<LeaderboardView>(&view)] {
    if (!layerRef || !v || !v->playerLeaderboardItem) return;
    const auto* rect = v->playerLeaderboardItem->object().Get<Rect>();
    if (rect) Confetti(*layerRef, rect->box().Center());
  };
  view.onContinue = [layerRef] {
    if (layerRef) layerRef->SetActive(false);
  };
  view.open = [layerRef, canvasRef, v = Ref<LeaderboardView>(&view),
               g = Ref<core::controller::GameController>(&gc)] {
    if (!layerRef || !v) return;
    if (canvasRef)
      if (Object* debug = canvasRef->Find("DebugPanelLayer")) debug->SetActive(false);
    layerRef->SetActive(true);
    if (v->isPlaying) {
      // A view plays once a scene: showing it again keeps the climb's end, and continuing still leaves.
      v->canContinue = true;
      if (v->continueButton) v->continueButton->SetActive(true);
      return;
    }
    const progression::leaderboard::LeaderboardConfig config;
    const auto& gains = v->leaderboardRankConfigModel->GenerateRanksPerLevel(config.gamesWonUntilNumberOne,
                                                                             LeaderboardView::kCells - 1);
    const int wins = g && g->dataLoaded() ? g->data().gamesWin : 0;
    v->playerRankStart = RankAfter(gains, wins);
    v->playerRankEnd = RankAfter(gains, wins + 1);
    v->playerScoreStart = static_cast<int>(kStarsPerLevel) * wins;
    v->playerScoreEnd = v->playerScoreStart + static_cast<int>(kStarsPerLevel);
    v->UpdateScoreAndRank(static_cast<int>(kStarsPerLevel));
    v->Play();
    DressPlayerRow(*v);
    if (v->scroller) v->scroller->SetOffset({0, v->RowOffset(v->playerRankStart)});
    if (auto* own = v->playerLeaderboardItem ? v->playerLeaderboardItem->object().Get<Rect>() : nullptr)
      own->position.y = v->playerRankPositionY[static_cast<size_t>(v->playerRankStart)];
  };
  layer.SetActive(false);
}

}  // namespace scenes
