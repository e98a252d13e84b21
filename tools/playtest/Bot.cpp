#include "playtest/Bot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include <cstdlib>
#include <functional>
#include "battle/carts/Cart.h"
#include "battle/carts/EnemyController.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace playtest {
namespace {

using battle::carts::Cart;
using battle::carts::FightContext;
using battle::carts::Piece;

std::string State() {
  auto r = engine::base::Watch::Read("state");
  return r ? r->text : "";
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

Cart* PlayerCart() {
  auto& engine = engine::scene::Engine::Get();
  if (!engine.HasActive()) return nullptr;
  return FightContext::Of(engine.Active()).player.Get();
}

Cart* EnemyCart() {
  auto& engine = engine::scene::Engine::Get();
  if (!engine.HasActive()) return nullptr;
  return FightContext::Of(engine.Active()).enemy.Get();
}

// Where a player would see a world point, as fractions of the screen.
std::optional<glm::vec2> OnScreen(glm::vec3 world, glm::vec2 screen) {
  auto* camera = engine::render::Camera::Main();
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreen(world, glm::ivec2(screen));
  if (p.z < 0) return std::nullopt;
  const glm::vec2 f = glm::vec2(p) / screen;
  if (f.x < 0 || f.x > 1 || f.y < 0 || f.y > 1) return std::nullopt;
  return f;
}

std::optional<glm::vec2> PieceOnScreen(const engine::scene::Ref<Piece>& piece, glm::vec2 screen) {
  if (!piece) return std::nullopt;
  return OnScreen(piece->transform().Position(), screen);
}

// A stroke that touches nothing of the cart: what a careless player draws.
void DrawSloppy(Runner& r) {
  r.Drag({{0.3f, 0.9f}, {0.5f, 0.92f}, {0.7f, 0.9f}}, 0.8);
  r.Wait(0.6);
}

// Joins wheels, seat and weapons with strokes like a player would draw them.
void DrawCart(Runner& r, glm::vec2 screen) {
  // Held by reference: a drag runs frames, and the scene may reload under it (a configuration that ends
  // the round early), taking the cart with it.
  const engine::scene::Ref<Cart> cart(PlayerCart());
  if (!cart) return;
  auto seat = PieceOnScreen(cart->seat, screen);
  if (!seat) return;
  std::vector<glm::vec2> wheels;
  for (auto& w : cart->wheels)
    if (auto p = PieceOnScreen(w, screen)) wheels.push_back(*p);
  std::sort(wheels.begin(), wheels.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  const glm::vec2 under = *seat + glm::vec2(0, 0.02f);
  std::vector<glm::vec2> stroke;
  if (!wheels.empty()) stroke.push_back(wheels.front());
  stroke.push_back(under);
  if (wheels.size() > 1) stroke.push_back(wheels.back());
  if (stroke.size() < 2) stroke = {under - glm::vec2(0.15f, -0.05f), under, under + glm::vec2(0.15f, 0.05f)};
  r.Drag(stroke, 0.8);
  std::vector<glm::vec2> weapons;
  if (cart)
    for (auto& w : cart->weapons)
      if (auto p = PieceOnScreen(w, screen)) weapons.push_back(*p);
  for (glm::vec2 p : weapons) {
    if (!cart) break;
    r.Drag({under, p}, 0.4);
  }
  r.Wait(0.6);
}

// A plain bar just over the seat, for when a panel covers the wheels and the seat's lower edge, and the
// bar across the wheels fell on the panel: a stroke must lie on the drawing to count.
void DrawOverSeat(Runner& r, glm::vec2 screen) {
  const engine::scene::Ref<Cart> cart(PlayerCart());
  if (!cart) return;
  const auto seat = PieceOnScreen(cart->seat, screen);
  if (!seat) return;
  const glm::vec2 over = *seat - glm::vec2(0, 0.04f);
  r.Drag({over - glm::vec2(0.22f, 0), over + glm::vec2(0, 0.01f), over + glm::vec2(0.22f, 0)}, 0.8);
  r.Wait(0.6);
}

// The finger on the fight screen. A player who stops gaining on the enemy backs off and rams again, so
// the bot does: after kStuck seconds without closing in by kGain metres it drives away for kBackOff seconds.
// Far from the enemy (seats more than kClose metres apart) it keeps pushing kFar times as long first, so a
// slope is climbed rather than fled. Turning back from a back-off takes time, so the first kTurn seconds
// after one are not counted as stuck.
struct Wheelman {
  static constexpr double kStuck = 1.5, kFar = 2, kBackOff = 2.5, kTurn = 1.2;
  static constexpr float kGain = 0.3f, kClose = 8;
  glm::vec2 finger{0.5f, 0.75f};
  bool held = false;
  float closest = 1e9f;
  double stuck = 0, backing = 0;

  void Lift(Driver& d) {
    if (held) d.Pointer(2, finger);
    held = false;
  }

  // A new enemy: neither stuck nor backing off from the last one.
  void Retarget() {
    closest = 1e9f;
    stuck = backing = 0;
  }

  // One frame: holds the finger and drags toward the enemy (or away while backing off); speed grows with
  // the distance dragged.
  void Frame(Driver& d) {
    Cart* me = PlayerCart();
    Cart* them = EnemyCart();
    if (!me || !them || !me->seat || !them->seat) {
      Lift(d);
      d.Frame();
      return;
    }
    const glm::vec3 mine = me->seat->transform().Position(), theirs = them->seat->transform().Position();
    const float gap = glm::distance(glm::vec2(mine), glm::vec2(theirs));
    const double dt = d.FrameSeconds();
    if (backing > 0) {
      backing -= dt;
    } else if (gap < closest - kGain) {
      closest = gap;
      stuck = 0;
    } else if ((stuck += dt) > (gap < kClose ? kStuck : kStuck * kFar)) {
      backing = kBackOff;
      stuck = -kTurn;
      closest = 1e9f;
    }
    float dir = theirs.x > mine.x ? 1.f : -1.f;
    if (backing > 0) dir = -dir;
    const bool turned = held && (finger.x - last_) * dir < 0;
    if (!held || turned || finger.x < 0.05f || finger.x > 0.95f) {
      Lift(d);
      finger = {0.5f - dir * 0.3f, 0.75f};
      d.Pointer(0, finger);
      held = true;
    }
    last_ = finger.x;
    finger.x += dir * 0.01f;
    d.Pointer(1, finger);
    d.Frame();
  }

 private:
  float last_ = 0;
};

// A wheel of the cart has broken off.
bool LostWheel(const Cart* cart) {
  if (!cart) return false;
  for (auto& w : cart->wheels)
    if (!w || !w->alive) return true;
  return false;
}

// The time spent on the current enemy. In a battle sequence each arena is a fight of its own: when the next
// enemy takes the field the clock starts again and the wheelman forgets how close it came to the last one.
struct ArenaClock {
  double seconds = 0;
  const Cart* enemy = nullptr;

  void Tick(Wheelman& wheel, double dt) {
    if (const Cart* now = EnemyCart(); now != enemy) {
      if (enemy) wheel.Retarget();
      enemy = now;
      seconds = 0;
    }
    seconds += dt;
  }
};

// "Chest0" to "Chest8" stand in the chest room; the streak chest's "ChestTapArea" is a result to tap on.
bool IsChestroomChest(std::string_view name) {
  return name.size() == 6 && name.substr(0, 5) == "Chest" && name[5] >= '0' && name[5] <= '9';
}

// The controls that lead on from a result or panel, most wanted first.
const char* const kGoOn[] = {"NextButton",
                             "RankUpNextButton",
                             "TryAgainButton",
                             "GiveUpButton",
                             "ContinueButton",
                             "ClaimButton",
                             "CloseButton",
                             "AdCloseButton",
                             "WebPageCloseButton",
                             "InactivityCloseButton",
                             "PrivacyAcceptButton",
                             "ChestTapArea",
                             "StarterCloseButton",
                             "GunsCloseButton",
                             "RankingContinueButton",
                             "MapWelcomeButton",
                             "MapFinishButton",
                             "SeasonalOfferCloseButton",
                             "SeasonalBoardCloseButton",
                             "SeasonalIntroCloseButton",
                             "Chest0",
                             "Chest1",
                             "Chest2",
                             "Chest3",
                             "Chest4",
                             "Chest5",
                             "Chest6",
                             "Chest7",
                             "Chest8",
                             "ChestroomBackButton",
                             "OfflineClaimButton",
                             "OfferwallCloseButton",
                             "OfferwallNoticeButton",
                             "PromoBannerCloseButton",
                             "PromoCloseButton",
                             "CloseSettingsButton",
                             "CloseLanguageButton",
                             "CloseDebugPanelButton",
                             "GlobalLeaderboardContinueButton",
                             "CloseStatsButton",
                             "CloseSavePanelButton",
                             "SaveNoticeButton",
                             "StoreCancelButton",
                             "NoMoneyCloseButton",
                             "BaseInventoryCloseButton",
                             "BaseCancelButton",
                             "BaseBackButton"};

// Wins and losses of one level, and how its fights ended (indexed by battle::carts::GameoverType).
struct LevelTally {
  int wins = 0, losses = 0;
  std::vector<double> fights;
  std::array<int, 5> endings{};
};

struct Tally {
  int wins = 0, losses = 0;
  std::vector<double> fights;
  std::map<int, LevelTally> levels;
  int undecided = 0;          // rounds whose result came before any fight frame; not counted above
  int restarted = 0;          // stalled fights the bot restarted; not counted above
  int restartedOrdinary = 0;  // those of them on levels that are not boss levels (every tenth)
  int repaired = 0;           // fights in which the bot rebuilt its broken cart with the repair
};

int Level() {
  auto r = engine::base::Watch::Read("save.gamesWin");
  return r && r->number ? static_cast<int>(*r->number) + 1 : 0;
}

battle::carts::GameoverType Ending() {
  auto& engine = engine::scene::Engine::Get();
  if (!engine.HasActive()) return battle::carts::GameoverType::none;
  return FightContext::Of(engine.Active()).goType;
}

double Median(std::vector<double> fights) {
  std::sort(fights.begin(), fights.end());
  return fights.empty() ? 0 : fights[fights.size() / 2];
}

void Print(const Tally& tally) {
  std::printf(
      "rounds: %d won, %d lost, median fight %.1f s; %d ended before a fight, %d stalled and restarted, "
      "%d repaired\n",
      tally.wins, tally.losses, Median(tally.fights), tally.undecided, tally.restarted, tally.repaired);
  for (const auto& [level, t] : tally.levels)
    std::printf(
        "  level %d: %d won, %d lost, median %.1f s; by weapon %d, ground %d, water %d, walls %d, other %d\n",
        level, t.wins, t.losses, Median(t.fights), t.endings[1], t.endings[2], t.endings[3], t.endings[4],
        t.endings[0]);
}

// The round's record is in place once the session counter has counted this run.
bool RecordLoaded() {
  auto r = engine::base::Watch::Read("save.session");
  return r && r->number.value_or(0) > 0;
}

// What closes the ads and panels that open by themselves over the drawing or fight screen, as a player
// closes them wherever they show.
const char* const kPopupCloses[] = {
    "AdCloseButton", "WebPageCloseButton", "StarterCloseButton", "GunsCloseButton", "MapWelcomeButton",
    "SeasonalOfferCloseButton", "SeasonalBoardCloseButton", "SeasonalIntroCloseButton",
    "OfferwallCloseButton", "OfferwallNoticeButton", "PromoBannerCloseButton", "PromoCloseButton",
    "InactivityCloseButton", "NoMoneyCloseButton",
    // and the panels that random play may leave open there
    "CloseSettingsButton", "CloseLanguageButton", "CloseDebugPanelButton", "GlobalLeaderboardContinueButton",
    "BaseInventoryCloseButton", "CloseStatsButton", "CloseSavePanelButton", "SaveNoticeButton",
    "StoreCancelButton"};

const char* PopupClose(Driver& d) {
  const auto shown = d.Controls();
  for (const char* name : kPopupCloses)
    if (Has(shown, name)) return name;
  return nullptr;
}

// Something covers the screen: a pop-up to close, or nothing tappable at all, as under an ad whose close
// button still counts down. The drawing screen always has a control of its own.
bool Covered(Driver& d) { return d.Controls().empty() || PopupClose(d) != nullptr; }

// Game time after which a fight counts as stalled and is restarted with the fight screen's button, as a
// player would, and after which it counts as hung.
constexpr double kStalledFight = 170, kHungFight = 180;
// Game time on one enemy after which a cart that has lost a wheel is rebuilt with the fight screen's repair,
// once per enemy, as a player stuck on a broken cart would; later than any battle timer's walls.
constexpr double kRepairBroken = 90;
// Real seconds a rewarded video runs before closing it earns its reward.
constexpr double kRewardedVideoSeconds = 5;

// Taps what leads on until a drawing screen with a cart to draw on is up and its record loaded.
std::string ReachDrawing(Runner& r) {
  Driver& d = r.driver();
  double waited = 0;
  // Ads and offers that pop up over the drawing screen are closed as a player would, before drawing under
  // them; an ad that cannot be closed yet is waited out.
  while (!(State() == "draw" && PlayerCart() && RecordLoaded()) || Covered(d)) {
    // A fight that is already on (random play left one, say) ends by itself or is restarted once stalled.
    const bool fighting = State() == "play";
    if (waited > (fighting ? kHungFight : 120)) {
      std::string shown;
      for (const auto& name : d.Controls()) shown += " " + name;
      return "no way on from state '" + State() + "' after " + std::to_string(static_cast<int>(waited)) +
             " s; tappable now:" + (shown.empty() ? " nothing" : shown);
    }
    auto controls = d.Controls();
    bool tapped = false;
    if (fighting && waited > kStalledFight && Has(controls, "FightRestartButton")) {
      r.Tap("FightRestartButton");
      tapped = true;
    }
    for (const char* name : kGoOn)
      if (!tapped && Has(controls, name)) {
        r.Tap(name);
        tapped = true;
        break;
      }
    // The win's video dial, when a configuration holds its plain way on back long past any player's wait.
    if (!tapped && waited > 60 && Has(controls, "MultiplierButton")) {
      r.Tap("MultiplierButton");
      tapped = true;
    }
    // A tab that opened by itself (the league's end, say) is left for home, as a player would.
    if (!tapped && State() == "menu" && Has(controls, "HomeTab")) {
      r.Tap("HomeTab");
      tapped = true;
    }
    r.Wait(tapped ? 0.3 : 0.5);
    waited += tapped ? 0.33 : 0.5;
  }
  return {};
}

std::string PlayRound(Runner& r, Tally& tally, bool sloppy) {
  Driver& d = r.driver();
  if (auto e = ReachDrawing(r); !e.empty()) return e;
  r.Wait(0.5);
  if (auto e = ReachDrawing(r); !e.empty()) return e;  // an offer may have popped up meanwhile
  const int level = Level();
  const auto size = glm::vec2(engine::input::Input::Get().ScreenSize());
  if (sloppy) {
    DrawSloppy(r);
  } else {
    DrawCart(r, size);
  }
  // The plain fight first (the cart-part inventory brings its own); a boosted one only when the screen offers
  // nothing else.
  auto fightButton = [&d]() -> const char* {
    const auto shown = d.Controls();
    for (const char* name :
         {"FightButton", "FightInventoryButton", "FightBoostButton", "FightBoostIntrusiveButton"})
      if (Has(shown, name)) return name;
    return "FightButton";
  };
  // An ad or pop-up that opened by itself while the cart was drawn (or that was already over the screen, left
  // by random play) is closed first; the drawing stays.
  auto closeCovers = [&r, &d] {
    for (int i = 0; i < 40 && Covered(d); ++i) {
      if (const char* close = PopupClose(d)) r.Tap(close);
      r.Wait(0.5);
    }
  };
  closeCovers();
  if (State() != "draw") return ReachDrawing(r);  // what was closed moved on; the next round draws again
  // What came up between the strokes (an ad, say) may have taken them: a second try draws the cart again.
  for (int attempt = 0; attempt < 2 && !Has(d.Controls(), fightButton()); ++attempt) {
    // Random play may have spent the ink on strokes that make no cart: erase them first, as a player would.
    const auto outOfInk = engine::base::Watch::Read("draw.outOfInk");
    if (outOfInk && outOfInk->number.value_or(0) > 0 && Has(d.Controls(), "EraseButton")) {
      r.Tap("EraseButton");
      r.Wait(0.5);
    }
    if (attempt > 0) DrawCart(r, size);
    // The stroke did not join; a plain bar under the seat, across the wheels, still makes a cart (above
    // the parts tray at every screen height).
    r.Drag({{0.25f, 0.56f}, {0.5f, 0.58f}, {0.75f, 0.56f}}, 0.8);
    r.Wait(0.5);
    if (!Has(d.Controls(), fightButton())) DrawOverSeat(r, size);
    closeCovers();  // what opened meanwhile
    if (State() != "draw") return ReachDrawing(r);
  }
  const std::string tapped = fightButton();
  if (auto e = r.Tap(tapped); !e.empty()) return "no fight: " + e;
  // The boost is paid first: a skip-it starts the fight within a second and a half, else a rewarded video
  // plays and is closed only once it has been watched to its end, as a player who wants the boost does.
  if (tapped.rfind("FightBoost", 0) == 0 && !r.WaitUntil([] { return State() != "draw"; }, 1.5)) {
    r.Wait(kRewardedVideoSeconds);
    if (Has(d.Controls(), "AdCloseButton")) r.Tap("AdCloseButton");
  }
  // Fight until the result.
  r.driver().Frame();
  if (State() == "win" || State() == "gameover") {
    tally.undecided++;
    r.WaitUntil([] { return State() != "draw"; }, 1);
    return {};
  }
  Wheelman wheel;
  ArenaClock arena;
  double t = 0;
  int frame = 0;
  const Cart* repairedOn = nullptr;  // the enemy against which the cart was last repaired
  int shot = 0;                      // the fight's screenshots taken so far
  while (State() != "win" && State() != "gameover") {
    if (arena.seconds > kHungFight) return "the fight did not end in 180 s";
    if (arena.seconds > kRepairBroken && frame % 30 == 0 && arena.enemy != repairedOn &&
        LostWheel(PlayerCart()) && Has(d.Controls(), "RepairButton")) {
      wheel.Lift(d);
      repairedOn = arena.enemy;
      r.Tap("RepairButton");
      // Paid with a skip-it at once, else with a video watched to its end; the fight waits meanwhile.
      r.Wait(kRewardedVideoSeconds);
      if (Has(d.Controls(), "AdCloseButton")) r.Tap("AdCloseButton");
      tally.repaired++;
      wheel.Retarget();
      continue;
    }
    // A fight that has stalled this long is restarted, as a player would, with the fight screen's button.
    if (arena.seconds > kStalledFight && frame % 30 == 0 && Has(d.Controls(), "FightRestartButton")) {
      wheel.Lift(d);
      // Which fight stalled, and how: where both seats stand and how many wheels each cart has left.
      const Cart* stalled = EnemyCart();
      const Cart* mine = PlayerCart();
      const auto seatX = [](const Cart* c) {
        return c && c->seat ? c->seat->transform().Position().x : 0.0f;
      };
      const auto wheelsLeft = [](const Cart* c) {
        int n = 0;
        if (c)
          for (auto& w : c->wheels) n += w && w->alive;
        return n;
      };
      std::printf("  level %d stalled against %s (seats at x %.1f and %.1f, wheels %d and %d)\n", level,
                  stalled ? stalled->id.c_str() : "no enemy", seatX(mine), seatX(stalled), wheelsLeft(mine),
                  wheelsLeft(stalled));
      if (const char* shots = std::getenv("INKCART_STALL_SHOTS")) {
        std::string error;
        d.Screenshot(std::string(shots) + "/stall-" + std::to_string(tally.restarted) + ".png", error);
      }
      r.Tap("FightRestartButton");
      tally.restarted++;
      if (level % 10 != 0) tally.restartedOrdinary++;
      r.WaitUntil([] { return State() != "play"; }, 5);
      return {};
    }
    // An ad, the web page or a pop-up may cover the fight (or the start of it); close it as a player would,
    // then take the finger up again.
    const char* cover = ++frame % 30 != 0 ? nullptr : PopupClose(d);
    if (cover) {
      wheel.Lift(d);
      r.Tap(cover);
      r.Wait(0.2);
      t += 0.2 + 2 * d.FrameSeconds();
      continue;
    }
    arena.Tick(wheel, d.FrameSeconds());
    wheel.Frame(d);
    t += d.FrameSeconds();
    // With INKCART_FIGHT_SHOTS naming a folder: the fight at its start and every 3 s of it, to see how
    // a pairing plays without watching the window.
    if (const char* shots = std::getenv("INKCART_FIGHT_SHOTS"); shots && t >= shot * 3 + 0.3 && shot < 6) {
      std::string error;
      d.Screenshot(std::string(shots) + "/fight-" + std::to_string(level) + "-" +
                       std::to_string(tally.wins + tally.losses + tally.restarted) + "-" +
                       std::to_string(shot) + ".png",
                   error);
      ++shot;
    }
  }
  wheel.Lift(d);
  tally.fights.push_back(t);
  const bool won = State() == "win";
  (won ? tally.wins : tally.losses)++;
  LevelTally& lt = tally.levels[level];
  (won ? lt.wins : lt.losses)++;
  lt.fights.push_back(t);
  lt.endings[static_cast<size_t>(Ending())]++;
  // Leave the drawing state behind before the next round looks for it.
  r.WaitUntil([] { return State() != "draw"; }, 1);
  return {};
}

// Share of fights won on levels lo..hi (0 when none was fought there).
double WinRate(const Tally& tally, int lo, int hi) {
  int won = 0, fought = 0;
  for (const auto& [level, t] : tally.levels)
    if (level >= lo && level <= hi) {
      won += t.wins;
      fought += t.wins + t.losses;
    }
  return fought ? static_cast<double>(won) / fought : 0;
}

int Endings(const Tally& tally, battle::carts::GameoverType type) {
  int n = 0;
  for (const auto& [level, t] : tally.levels) n += t.endings[static_cast<size_t>(type)];
  return n;
}

// The last `rounds` step's figures as read-outs, so a script can `expect` on them.
struct Readouts {
  Tally last;
  std::vector<engine::base::Watch::Handle> handles;

  void Add(std::string name, const std::function<double(const Tally&)>& figure) {
    handles.push_back(
        engine::base::Watch::Number("bot." + std::move(name), [this, figure] { return figure(last); }));
  }

  Readouts() {
    using battle::carts::GameoverType;
    Add("won", [](const Tally& t) { return t.wins; });
    Add("lost", [](const Tally& t) { return t.losses; });
    Add("restarted", [](const Tally& t) { return t.restarted; });
    Add("restarted.ordinary", [](const Tally& t) { return t.restartedOrdinary; });
    Add("repaired", [](const Tally& t) { return t.repaired; });
    Add("medianFight", [](const Tally& t) { return Median(t.fights); });
    Add("winRate.first", [](const Tally& t) { return WinRate(t, 1, 3); });
    Add("winRate.later", [](const Tally& t) { return WinRate(t, 4, 1 << 30); });
    Add("endings.weapon", [](const Tally& t) { return Endings(t, GameoverType::kill); });
    Add("endings.ground", [](const Tally& t) { return Endings(t, GameoverType::ground); });
    Add("endings.water", [](const Tally& t) { return Endings(t, GameoverType::water); });
  }
};

}  // namespace

void AddRoundsStep(Runner& runner) {
  static Readouts readouts;
  runner.AddStep("rounds", [](Runner& r, const Step& s) -> std::string {
    char* end = nullptr;
    const size_t count = s.words.size();
    const bool sloppy = count == 3 && s.words[2] == "sloppy";
    const bool wins = count == 3 && s.words[2] == "wins";
    const long n = count == 2 || sloppy || wins ? std::strtol(s.words[1].c_str(), &end, 10) : -1;
    if (n < 0 || !end || *end) return "expected: rounds COUNT [sloppy|wins]";
    Tally tally;
    // With `wins`, rounds go on until COUNT of them are won, at most four times as many in all.
    const long most = wins ? 4 * n : n;
    for (long i = 0; i < most && !(wins && tally.wins >= n); ++i) {
      std::string error = PlayRound(r, tally, sloppy);
      if (error.empty()) error = ReachDrawing(r);
      if (error.empty()) error = r.driver().PendingFailure();
      if (!error.empty()) {
        Print(tally);
        readouts.last = tally;
        return "round " + std::to_string(i + 1) + ": " + error;
      }
    }
    Print(tally);
    readouts.last = tally;
    return {};
  });
  // Taps what leads on (offers, panels, ads) until the drawing screen is up, as `rounds` does between rounds.
  runner.AddStep("home", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 1) return "expected: home";
    return ReachDrawing(r);
  });
  // Draws the cart on the drawing screen as `rounds` does, and nothing more.
  runner.AddStep("draw", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 1) return "expected: draw";
    if (State() != "draw" || !PlayerCart()) return "no cart to draw on (state '" + State() + "')";
    DrawCart(r, glm::vec2(engine::input::Input::Get().ScreenSize()));
    return {};
  });
  runner.AddStep("goon", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 5 || s.words[1] != "until") return "expected: goon until NAME OP VALUE";
    // Taps on from a result as `rounds` does, but never a chest of the chest room, until the condition holds.
    for (double waited = 0; waited < 60; waited += 0.5) {
      bool holds = false;
      if (auto e = r.Evaluate(s.words, 2, holds); !e.empty() || holds) return e;
      const auto controls = r.driver().Controls();
      for (const char* name : kGoOn)
        if (!IsChestroomChest(name) && Has(controls, name)) {
          r.Tap(name);
          break;
        }
      r.Wait(0.5);
    }
    return "still false after 60 s";
  });
  runner.AddStep("fight", [](Runner& r, const Step& s) -> std::string {
    const bool untilWin = s.words.size() == 2 && s.words[1] == "win";
    const bool untilHolds = s.words.size() == 5 && s.words[1] == "until";
    if (s.words.size() != 1 && !untilWin && !untilHolds) return "expected: fight [win | until NAME OP VALUE]";
    if (untilHolds) {
      // Plays whole rounds until, on a result screen, the condition holds; stops there.
      Tally tally;
      for (int round = 0; round < 40; ++round) {
        const int restarts = tally.restarted;
        std::string error = PlayRound(r, tally, false);
        if (error.empty()) error = r.driver().PendingFailure();
        bool holds = false;
        // A restarted fight reached no result screen: play on to one.
        if (error.empty() && tally.restarted == restarts) {
          r.Wait(3);  // what the round's end brings in (a key picked up late) is counted
          error = r.Evaluate(s.words, 2, holds);
        }
        if (!error.empty() || holds) {
          Print(tally);
          return error;
        }
        if (auto e = ReachDrawing(r); !e.empty()) return e;
      }
      Print(tally);
      return "still false after 40 rounds";
    }
    Tally tally;
    std::string error;
    // A stalled fight is restarted, as `rounds` does; the step ends on the first result, or with `win`
    // on the first won one, playing on through losses.
    for (int attempt = 0; attempt < 8 && error.empty(); ++attempt) {
      error = PlayRound(r, tally, false);
      if (error.empty()) error = r.driver().PendingFailure();
      if (State() == "win" || (State() == "gameover" && !untilWin)) break;
      if (error.empty() && State() == "gameover") error = ReachDrawing(r);
    }
    Print(tally);
    return error;
  });
}

}  // namespace playtest
