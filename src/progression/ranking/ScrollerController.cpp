/*
 * Drives the ranking screen from a won round to the next level. TryToShow opens it, PlaySequence
 * turns some points and a new rank into one animated climb, OnUserRewarded plays that again for a
 * watched video, and Hide gives control back to the game controller. Points and rank are read
 * through RankingProgress, whose ThisRun flags tell whether the list still scrolls, while the
 * component holds what one showing needs. FillRows has to come before scrolling or bar placing,
 * because OffsetFor and BarShift measure from the rows and the player's row it sets.
 */
#include "progression/ranking/ScrollerController.h"

#include <algorithm>
#include <cmath>

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "platform/prefs/Preferences.h"
#include "progression/ranking/CountryCodes.h"
#include "progression/ranking/DamageController.h"
#include "progression/ranking/RankingProgress.h"

namespace progression::ranking {

using core::controller::GameController;
using core::controller::States;
using core::services::OrvanePellix;
using engine::tween::Ease;

namespace {

// PlaySequence and CountUp share these times: the points count from 1 s to 2.5 s, the bar swells
// from 1 s to 1.5 s, and the climb then runs until 4 s.
constexpr float kCountDelay = 1, kCountTime = 1.5f, kClimbTime = 2.5f;

const core::config::LeaderboardConfig& Config() {
  return core::config::RemoteConfigsLoader::Get<core::config::LeaderboardConfig>();
}

// Made anew at each call, so nothing kept in the object itself lasts from one call to the next.
RankingProgress Progress() { return RankingProgress(platform::prefs::Preferences::Get()); }

std::string Tr(std::string_view key) { return engine::ui::Localization::Get().Text(key); }
// An unset label is passed over, so a scene may leave widgets out.
void SetText(const engine::scene::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label) label->text = text;
}

// The cast cuts towards zero: 11.75 gives 0.75, and a negative value such as -0.5 is clamped to 0.
float Frac(float v) { return std::clamp(v - static_cast<float>(static_cast<int>(v)), 0.0f, 1.0f); }

// Read-outs for test tools, once per run; kept to the end of the process.
void RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;
  // A later controller's Start finds the list filled and registers nothing twice.
  if (!watches.empty()) return;
  watches.push_back(Watch::Number("ranking.points", [] { return Progress().Points(); }));
  watches.push_back(Watch::Number("ranking.rank", [] { return Progress().Rank(); }));
  watches.push_back(Watch::Number("ranking.level", [] {
    auto* damage = DamageController::Instance();
    return damage ? damage->levelDamagePoint : 0;
  }));
  // Whether the video offer and the skip button take taps yet: each waits for its entrance.
  auto tappable = [](engine::scene::Ref<engine::ui::Group> RankingWidgets::*group) {
    // The controller is looked up at each read, not captured, because the one registration has to
    // serve whichever scene is active. The member pointer picks the group, and a missing engine
    // scene, controller or group reads as 0.
    return [group]() -> double {
      auto& engine = engine::scene::Engine::Get();
      auto* self = engine.HasActive() ? engine.Active().FindComponent<ScrollerController>() : nullptr;
      auto* g = self ? (self->ui.*group).Get() : nullptr;
      return g && g->object().ActiveInHierarchy() && g->interactable ? 1 : 0;
    };
  };
  watches.push_back(Watch::Number("ranking.offerTappable", tappable(&RankingWidgets::rvButtonGroup)));
  watches.push_back(Watch::Number("ranking.skipTappable", tappable(&RankingWidgets::noThanksGroup)));
}

}  // namespace

void ScrollerController::Connect(GameController& gc) {
  gc_ = engine::scene::Ref<GameController>(gc);
  // The step answers true when the screen has opened, and false as well once the controller behind
  // the Ref is gone.
  gc.AddPostRoundStep(
      "ranking", [self = engine::scene::Ref<ScrollerController>(this)] { return self && self->TryToShow(); });
}

int ScrollerController::Step() const { return RankingRules::Step(Config().gamesToReachFirstRank); }

int ScrollerController::LevelScore() const {
  // Without a damage controller the score is 0: the climb still plays, but TryToShow hides the
  // points label and the video button.
  auto* damage = DamageController::Instance();
  return damage ? damage->levelDamagePoint : 0;
}

void ScrollerController::Start() {
  RegisterWatches();
  if (!core::controller::Flags().Leaderboard) return;
  if (playerCountry.empty()) playerCountry = "US";
  // Comes after the flag test, so the drop is not applied while the ranking is off.
  Progress().ApplyLaunchDrop(Step(), Config().gamesToReachFirstRankAfter);
}

bool ScrollerController::TryToShow() {
  GameController* gc = gc_.Get();
  if (!core::controller::Flags().Leaderboard || !gc || shownThisRound_) return false;
  // The comparison is strict on the player's side: with enableAfterLevels at 3, the fourth game
  // played is the first that can show the screen.
  if (gc->State() != States::win || Config().enableAfterLevels >= gc->data().gamesPlayed) return false;
  // Never set back, so one controller opens the screen once at most, and a second call as
  // post-round step returns false.
  shownThisRound_ = true;
  OrvanePellix::TrackCustomEventWithContext("LeaderboardShown");
  const int score = LevelScore();
  // Painted with the rank read before Open, so the tint in PlaySequence has the old place's
  // colours to start from.
  PaintBar(Progress().Rank(), 0, 0);
  const int nextRank = Progress().Open(Step());
  offer_.emplace(score);
  SetText(ui.damagePointsText, "+" + std::to_string(score));
  if (ui.damagePointsText) ui.damagePointsText->object().SetActive(score > 0);
  SetText(ui.playerNameText, platform::prefs::Preferences::Get().GetText("name", Tr("common.you")));
  SetText(ui.playerFlagText, CountryCodes::FlagEmoji(playerCountry));
  SetText(ui.playerPointsText, std::to_string(Progress().Points()));
  SetText(ui.doubledText, "+" + std::to_string(offer_->NextPayout()));
  // Doubling a score of 0 would pay nothing, so no video is offered then.
  if (ui.rvButton) ui.rvButton->SetActive(score > 0);
  SetText(ui.noThanksText, Tr("common.noThanks"));
  if (ui.panel) ui.panel->SetActive(true);
  Entrance();
  OrvanePellix::OnRewardedVideoButtonShown(kVideoPlacement);
  PlaySequence(score, nextRank, false);
  return true;
}

// Plays one climb for the opening or for a watched video: stores the result first, rebuilds the
// list, then schedules the bar, the counter and the scroll.
void ScrollerController::PlaySequence(int addPoints, int nextRank, bool doubling) {
  // Read ahead of Progress().Climb, since the rows and the counter start from the old total and
  // add addPoints themselves.
  const int storedPoints = Progress().Points();
  auto& run = RankingProgress::ThisRun();
  // Copied before Climb, so the choice of list and the branch below go by the same state.
  const bool wasScrolling = run.canScroll;
  const int rank = Progress().Climb(addPoints, nextRank);
  FillRows(wasScrolling ? RankingRules::Climb(storedPoints, addPoints, rank, run.playerOnTop)
                        : RankingRules::TopList(storedPoints + addPoints));
  SetText(ui.playerRankText, "#" + std::to_string(rank));
  auto& tweens = engine::tween::Tweens::Of(scene());
  // A video can end while the last climb still runs, and its delayed calls would then move the new
  // list. The bar's zooms, among them the endless one from Finale, are not set on this component
  // and need the second kill.
  tweens.Kill(*this);
  if (ui.playerBar) tweens.Kill(*ui.playerBar);
  PaintBar(rank, 2, 1);
  CountUp(storedPoints, addPoints, doubling);
  // The bar swells before it climbs.
  tweens.DelayedCall(*this, kCountDelay, [bar = ui.playerBar] {
    if (auto* rect = bar ? bar->Get<engine::ui::Rect>() : nullptr)
      engine::ui::Zoom(*rect, 1.1f, 0.5f).SetEase(Ease::outCubic);
  });
  // With the climb to #1 over, the bar goes straight to its row and Finale starts once the swell
  // has ended, at 1.5 s.
  if (!wasScrolling) {
    MoveBar(BarShift(static_cast<float>(shownRow_)));
    tweens.DelayedCall(*this, kCountDelay + 0.5f, [this] { Finale(); });
    return;
  }
  // Kept within the last row for a short list. On top the list scrolls to row 1 while playerRow_
  // is 0, and BarShift works out where #1 then lies.
  const int target = std::min<int>(run.playerOnTop ? 1 : playerRow_, static_cast<int>(rows_.size()) - 1);
  const int start = shownRow_;
  // The bar stays centred while the list runs under it, and ends on the player's row, which the list
  // cannot centre near its top.
  const float barFrom = 0, barTo = BarShift(static_cast<float>(target));
  MoveBar(barFrom);
  tweens
      .Number(0, 1, kClimbTime,
              [this, start, target, barFrom, barTo](float t) {
                // The row is rounded for ShownRow while the list scrolls by the fraction. From 64
                // to 10 at t = 0.5 gives 64 - 27 = 37.
                shownRow_ = start + static_cast<int>(std::lround((target - start) * t));
                ScrollTo(static_cast<float>(start) + (target - start) * t);
                MoveBar(barFrom + (barTo - barFrom) * t);
              })
      .SetEase(Ease::inOutCubic)
      .SetDelay(kCountDelay + 0.5f)
      .SetTarget(*this)
      .OnComplete([this] {
        // Cleared only when the climb has ended, so the climb that reaches #1 still scrolls and a
        // later one takes the fixed list.
        if (RankingProgress::ThisRun().playerOnTop) RankingProgress::ThisRun().canScroll = false;
        Finale();
      });
}

// The screen comes in piece by piece: the dim, the list, then the video offer at 2 s, its bubble
// popping in at 3 s and the skip button at 4 s. A piece cannot be tapped before it starts to show.
void ScrollerController::Entrance() {
  if (auto* bg = ui.bg.Get()) {
    // Below 0 means not read yet. It has to be read before the next line clears the alpha, or the
    // layout's opacity would be lost.
    if (bgAlpha_ < 0) bgAlpha_ = bg->color.a;
    bg->color.a = 0;
    glm::vec4 to = bg->color;
    to.a = bgAlpha_;
    engine::ui::Tint(*bg, to, 0.3f);
  }
  auto fadeIn = [](engine::ui::Group* g, float delay) {
    if (!g) return;
    g->alpha = 0;
    g->interactable = false;
    // Taps open at the tween's start and not at its end, so the skip button works from 4 s
    // although it is fully visible at 4.3 s.
    engine::ui::Fade(*g, 1, 0.3f).SetDelay(delay).OnStart([g = engine::scene::Ref<engine::ui::Group>(g)] {
      if (g) g->interactable = true;
    });
  };
  fadeIn(ui.group.Get(), 0.2f);
  fadeIn(ui.rvButtonGroup.Get(), 2);
  fadeIn(ui.noThanksGroup.Get(), 4);
  if (engine::scene::Object* bubble = ui.doubleBubble.Get())
    if (auto* rect = bubble->Get<engine::ui::Rect>()) {
      rect->zoom = 0;
      engine::ui::Zoom(*rect, 1, 0.5f).SetDelay(3).SetEase(Ease::outBack);
    }
}

// The bar's colours at `rank`, at once or over `seconds` after `delay`.
void ScrollerController::PaintBar(int rank, float seconds, float delay) {
  auto* image = ui.barImage.Get();
  if (!image) return;
  // The ramp repeats every 1000 ranks: 11750 falls at 0.75 and 12000 at 0.
  const float at = Frac(static_cast<float>(rank) / 1000.0f);
  const glm::vec4 light = ui.ranksGradientLight.At(at), dark = ui.ranksGradientDark.At(at),
                  outline = ui.ranksGradientOutline.At(at);
  if (seconds <= 0) {
    image->color = light;
    image->edgeColor = dark;
    image->outlineColor = outline;
    return;
  }
  engine::ui::Tint(*image, light, seconds).SetDelay(delay);
  engine::ui::TintEdge(*image, dark, seconds).SetDelay(delay);
  engine::ui::TintOutline(*image, outline, seconds).SetDelay(delay);
}

// Rebuilds the rivals from bare ranks and points, with new random names and countries at each
// call, so a video's climb shows other rivals.
void ScrollerController::FillRows(const ClimbRows& climb) {
  auto& random = engine::base::Random::Cosmetic();
  rows_.clear();
  for (const auto& row : climb.rows) {
    LeaderboardData d{.rank = row.rank, .points = row.points};
    d.name = randomName ? randomName() : "Player";
    // With no codes the country stays empty. The index counts on Range leaving out its upper end.
    if (!countries.empty())
      d.country = countries[static_cast<size_t>(random.Range(0, static_cast<int>(countries.size())))];
    d.shade = Frac(static_cast<float>(row.rank) / 1000.0f);
    rows_.push_back(std::move(d));
  }
  shownRow_ = climb.startRow;
  // The bar shows the row of its own rank: the player's row, or #1 once on top.
  playerRow_ = RankingProgress::ThisRun().playerOnTop ? 0 : climb.playerRow;
  if (ui.list) {
    // The count is set before Refresh, which is to show the new rows.
    ui.list->itemCount = static_cast<int>(rows_.size());
    ui.list->Refresh();
  }
  // Comes last, as OffsetFor limits the scroll by the new number of rows.
  ScrollTo(static_cast<float>(climb.startRow));
}

// With rows of 100, spacing 10 and a view of 1000, row 10 gives 1100 + 50 - 500 = 650, while row 1
// gives -340 and is held at 0. The inner max keeps the upper limit from falling below 0 when the
// rows don't fill the view.
float ScrollerController::OffsetFor(float row) const {
  if (!ui.list) return 0;
  const float pitch = ui.list->itemHeight + ui.list->spacing;
  const float content = static_cast<float>(rows_.size()) * pitch - ui.list->spacing;
  return std::clamp(row * pitch + ui.list->itemHeight / 2 - ui.viewHeight / 2, 0.0f,
                    std::max(content - ui.viewHeight, 0.0f));
}

void ScrollerController::ScrollTo(float row) {
  if (ui.list) ui.list->SetOffset({0, OffsetFor(row)});
}

// Where OffsetFor could centre the player's row the shift is 0. Near the top it is negative: with
// rows of 100 and a view of 1000, row 0 at offset 0 gives 50 - 500 = -450.
float ScrollerController::BarShift(float scrolledTo) const {
  if (!ui.list) return 0;
  const float pitch = ui.list->itemHeight + ui.list->spacing;
  const float centre = static_cast<float>(playerRow_) * pitch + ui.list->itemHeight / 2;
  return centre - OffsetFor(scrolledTo) - ui.viewHeight / 2;
}

void ScrollerController::MoveBar(float shift) {
  auto* rect = ui.playerBar ? ui.playerBar->Get<engine::ui::Rect>() : nullptr;
  if (!rect) return;
  // Each move starts from this stored place and not from the current one, so the shifts of
  // successive frames don't add up.
  if (!barBaseY_) barBaseY_ = rect->position.y;
  rect->position.y = *barBaseY_ + shift;
}

// Runs one number from addPoints down to 0 and derives both labels from it, so they always sum to
// the same total: from 500 with 80 to add, 30 left reads 550 and +30.
void ScrollerController::CountUp(int from, int addPoints, bool doubling) {
  auto& tweens = engine::tween::Tweens::Of(scene());
  tweens.DelayedCall(*this, kCountDelay, [this, from, addPoints, doubling] {
    // One coin for two points; a single point halves to 0 and throws none.
    if (coinBurst && ui.coinsFrom && addPoints / 2 > 0) coinBurst(addPoints / 2, *ui.coinsFrom);
    engine::tween::Tweens::Of(scene())
        .Number(static_cast<float>(addPoints), 0, kCountTime,
                [this, from, addPoints, doubling](float left) {
                  const int remaining = static_cast<int>(std::lround(left));
                  SetText(ui.playerPointsText, std::to_string(from + addPoints - remaining));
                  // For a video's points the level's own score label is left as it is.
                  if (!doubling) SetText(ui.damagePointsText, "+" + std::to_string(remaining));
                })
        .SetTarget(*this)
        .OnComplete([this] {
          core::services::Taptic::Success();
          if (ui.damagePointsText) ui.damagePointsText->object().SetActive(false);
        });
  });
}

void ScrollerController::Finale() {
  // Holds a Ref and not this, because the bar's zoom is not among the tweens Hide kills and may
  // end after the controller is gone.
  auto landed = [self = engine::scene::Ref<ScrollerController>(this)] {
    if (!self) return;
    core::services::Taptic::Medium();
    if (self->confetti) self->confetti();
    auto* rect = self->ui.playerBar ? self->ui.playerBar->Get<engine::ui::Rect>() : nullptr;
    if (!rect) return;
    // Breathes between 0.95, where the zoom below left it, and 0.97, until PlaySequence kills it.
    engine::ui::Zoom(*rect, 0.97f, 1.0f)
        .SetEase(Ease::inOutCubic)
        .SetLoops(engine::tween::Tweener::kInfinite, engine::tween::LoopType::yoyo);
  };
  auto* rect = ui.playerBar ? ui.playerBar->Get<engine::ui::Rect>() : nullptr;
  if (!rect) {
    // Without a bar the buzz and the confetti still come, just at once.
    landed();
    return;
  }
  engine::ui::Zoom(*rect, 0.95f, 0.3f).SetEase(Ease::inOutCubic).OnComplete(landed);
}

void ScrollerController::ShowRV() {
  // Sent before the tests, so it counts taps that start no video too.
  OrvanePellix::TrackCustomEventWithContext("Leaderboard_RV_DoubleScore_Tapped");
  if (!offer_ || offer_->Exhausted() || !OrvanePellix::IsRewardedVideoAvailable()) return;
  OrvanePellix::TrackCustomEventWithContext("Leaderboard_RV_DoubleScore");
  OrvanePellix::ShowRewardedVideo(
      [self = engine::scene::Ref<ScrollerController>(this)](bool rewarded) {
        if (self) self->OnUserRewarded(rewarded);
      },
      kVideoPlacement);
}

void ScrollerController::OnUserRewarded(bool rewarded) {
  // Tested again here, as the offer may have run out between the tap and the video's end.
  if (!rewarded || !offer_ || offer_->Exhausted()) return;
  OrvanePellix::TrackCustomEventWithContext("Leaderboard_RV_DoubleScore_Completed");
  // Watch comes first: it counts the video, and NextPayout then gives the label the price of the
  // following one.
  const int paid = offer_->Watch();
  SetText(ui.doubledText, "+" + std::to_string(offer_->NextPayout()));
  if (offer_->Exhausted()) {
    if (ui.rvButton) ui.rvButton->SetActive(false);
    SetText(ui.noThanksText, Tr("common.continue"));
  }
  // A video also earns another step up. The rank shown is what Progress().Climb returns, not this
  // difference.
  PlaySequence(paid, Progress().Rank() - Step(), true);
}

void ScrollerController::Hide() {
  if (ui.panel) ui.panel->SetActive(false);
  // Stops the pending count and climb before the game moves on, so no late Finale fires over the
  // next level.
  engine::tween::Tweens::Of(scene()).Kill(*this);
  if (GameController* gc = gc_.Get()) gc->PreNextLevel();
}

}  // namespace progression::ranking
