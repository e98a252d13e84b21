#include "playtest/Bot.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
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

// Joins wheels, seat and weapons with strokes like a player would draw them.
void DrawCart(Runner& r, glm::vec2 screen) {
  Cart* cart = PlayerCart();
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
  for (auto& w : cart->weapons)
    if (auto p = PieceOnScreen(w, screen)) r.Drag({under, *p}, 0.4);
  r.Wait(0.6);
}

// Holds the finger and drags toward the enemy; speed grows with the distance dragged.
void Drive(Runner& r, glm::vec2& finger, bool& held) {
  Cart* me = PlayerCart();
  Cart* them = EnemyCart();
  Driver& d = r.driver();
  if (!me || !them || !me->seat || !them->seat) {
    if (held) d.Pointer(2, finger);
    held = false;
    d.Frame();
    return;
  }
  const float dir = them->seat->transform().Position().x > me->seat->transform().Position().x ? 1.f : -1.f;
  if (!held || finger.x < 0.05f || finger.x > 0.95f) {
    if (held) d.Pointer(2, finger);
    finger = {0.5f - dir * 0.3f, 0.75f};
    d.Pointer(0, finger);
    held = true;
  }
  finger.x += dir * 0.01f;
  d.Pointer(1, finger);
  d.Frame();
}

// The controls that lead on from a result or panel, most wanted first.
const char* const kGoOn[] = {"NextButton",   "RankUpNextButton", "TryAgainButton",
                             "GiveUpButton", "ContinueButton",   "ClaimButton",
                             "CloseButton",  "AdCloseButton",    "PrivacyAcceptButton"};

struct Tally {
  int wins = 0, losses = 0;
  std::vector<double> fights;
};

std::string PlayRound(Runner& r, Tally& tally) {
  Driver& d = r.driver();
  // Reach a drawing screen with a cart to draw on.
  double waited = 0;
  while (!(State() == "draw" && PlayerCart())) {
    if (waited > 120) return "no way on from state '" + State() + "' after 120 s";
    auto controls = d.Controls();
    bool tapped = false;
    for (const char* name : kGoOn)
      if (Has(controls, name)) {
        r.Tap(name);
        tapped = true;
        break;
      }
    r.Wait(tapped ? 0.3 : 0.5);
    waited += tapped ? 0.33 : 0.5;
  }
  r.Wait(0.5);
  const auto size = glm::vec2(engine::input::Input::Get().ScreenSize());
  DrawCart(r, size);
  // With the cart-part inventory on the drawing screen, its own fight button takes the plain one's place.
  auto fightButton = [&d] {
    return Has(d.Controls(), "FightInventoryButton") ? "FightInventoryButton" : "FightButton";
  };
  if (!Has(d.Controls(), fightButton())) {
    // The stroke did not join; a plain bar under the seat still makes a cart.
    r.Drag({{0.25f, 0.62f}, {0.5f, 0.64f}, {0.75f, 0.62f}}, 0.8);
    r.Wait(0.5);
  }
  if (auto e = r.Tap(fightButton()); !e.empty()) return "no fight: " + e;
  // Fight until the result.
  glm::vec2 finger{0.5f, 0.75f};
  bool held = false;
  double t = 0;
  while (State() != "win" && State() != "gameover") {
    if (t > 180) return "the fight did not end in 180 s";
    Drive(r, finger, held);
    t += d.FrameSeconds();
  }
  if (held) d.Pointer(2, finger);
  tally.fights.push_back(t);
  (State() == "win" ? tally.wins : tally.losses)++;
  // Leave the drawing state behind before the next round looks for it.
  r.WaitUntil([] { return State() != "draw"; }, 1);
  return {};
}

}  // namespace

void AddRoundsStep(Runner& runner) {
  runner.AddStep("rounds", [](Runner& r, const Step& s) -> std::string {
    char* end = nullptr;
    const long n = s.words.size() == 2 ? std::strtol(s.words[1].c_str(), &end, 10) : -1;
    if (n < 0 || !end || *end) return "expected: rounds COUNT";
    Tally tally;
    for (long i = 0; i < n; ++i) {
      std::string error = PlayRound(r, tally);
      if (error.empty()) error = r.driver().PendingFailure();
      if (!error.empty()) return "round " + std::to_string(i + 1) + ": " + error;
    }
    auto fights = tally.fights;
    std::sort(fights.begin(), fights.end());
    const double median = fights.empty() ? 0 : fights[fights.size() / 2];
    std::printf("rounds: %d won, %d lost, median fight %.1f s\n", tally.wins, tally.losses, median);
    return {};
  });
}

}  // namespace playtest
