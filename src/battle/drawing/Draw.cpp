/*
 * Turns a finger's stroke into a chain of joined cart pieces and pays for it with ink. Update
 * passes input to FingerDown, FingerHeld and FingerUp: holding extends the line and spends ink,
 * and letting go runs FinalizeDraw, which places pieces along the line and lets them pop in one by
 * one. Init has to run first, because it records the built-in pieces that the searches skip and
 * ClrScr restores. Delayed calls compare erasures_ and lineStroke_ with the values they captured,
 * so an erase or a new press makes them stale. Activate makes the joints between the built-in
 * parts and the drawing.
 */
#include "battle/drawing/Draw.h"

#include <algorithm>
#include <cmath>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "core/services/Taptic.h"
#include "core/ui/Tutorial.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"

namespace battle::drawing {

namespace {

using battle::carts::Flag;
using battle::carts::Piece;
using core::config::FeatureConfiguration;
using core::services::Taptic;
using engine::scene::Ref;

// The line and cursor lie at this depth while drawing. PlacePieces and FinalizeDraw both add 2,
// which brings pieces and finished line to z 0.
constexpr float kLineZ = -2;

glm::vec2 Xy(const engine::scene::Transform& t) { return glm::vec2(t.Position()); }

void SetWidth(engine::ui::Slider* pot, float px) {
  if (!pot) return;
  if (auto* r = pot->rect()) r->size.x = px;
}

}  // namespace

bool Draw::IsWheel(const Piece& p) const {
  if (!cart) return false;
  for (auto& w : cart->wheels)
    if (w.Get() == &p) return true;
  return false;
}

bool Draw::isBuiltIn(const Piece* p) const {
  return std::any_of(builtinPieces.begin(), builtinPieces.end(), [p](auto& r) { return r.Get() == p; });
}

// The reach belongs to the piece that searches, and a wheel's grows with its scale. A wheel can
// therefore find a segment that would not find the wheel at the same distance.
float Draw::Reach(const Piece& p) const {
  return IsWheel(p) ? p.transform().localScale.x + kWheelReachExtra : kLinkReach;
}

void Draw::Init() {
  if (auto* c = cursor.Get()) c->SetActive(false);
  if (!cart) {
    engine::base::Log::Warning("Draw: no cart to draw on");
    return;
  }
  tutorial_ = scene().FindComponent<core::ui::Tutorial>();
  builtinPieces.clear();
  for (auto& ref : cart->pieces)
    if (auto* p = ref.Get()) {
      builtinPieces.push_back(ref);
      // A kinematic body is not moved by gravity or contacts, so the built-in parts hold still
      // while the player draws around them.
      if (auto* body = p->rb()) body->SetType(engine::physics::BodyType::kinematic);
      if (auto* o = p->outline.Get()) o->object().SetActive(true);
      if (auto* c = p->checkbox.Get()) c->SetActive(false);
    }
  // The starting ink also sets the capacity: inkMax is taken from ink_ with its fraction cut off,
  // so this call has to come before it.
  SetInk(startInk);
  inkMax = static_cast<int>(ink_);
  if (auto* pot = inkPot()) {
    pot->max = static_cast<float>(inkMax);
    pot->Set(ink_, false);
  }
  ArrangeInkpots();
  // SetInk picked the colour from what the first pot showed before it was filled, so a fresh start
  // could look low. White puts that right.
  if (auto* caption = inkText()) caption->color = engine::ui::kit::palette::white;
  CheckJoints();
}

void Draw::Update(float /*dt*/) {
  if (carts::FightContext::Of(scene()).State() != carts::GameState::draw) return;
  auto& input = engine::input::Input::Get();
  auto* camera = engine::render::Camera::Main();
  if (!camera) return;
  const glm::vec3 camPos = camera->transform().Position();
  // This is the depth of the world's origin along the camera's view, so the finger's world
  // position lies on the plane through the origin that faces the camera.
  const float distance = glm::dot(glm::vec3(0, 0, 0) - camPos, camera->transform().Forward());
  const glm::vec2 size = input.ScreenSize();
  const glm::vec2 finger(camera->ScreenToWorld(input.Position(), distance, glm::ivec2(size)));
  if (input.Held() || input.PressedThisFrame())
    if (auto* c = cursor.Get()) c->transform.SetPosition({finger, kLineZ});
  // On the frame of a press both FingerDown and FingerHeld can run, in this order, so the held
  // step already finds the new line's first point. FingerUp ignores overInterface, so a stroke
  // that ends over a button is still finished.
  if (input.PressedThisFrame() && !input.overInterface) FingerDown(finger);
  if (input.Held() && !input.overInterface) FingerHeld(finger);
  if (input.ReleasedThisFrame()) FingerUp();
}

void Draw::FingerDown(glm::vec2 world) {
  if (locked_) return;
  if (auto* l = line.Get()) l->SetPositions({{world, kLineZ}});
  // Zero takes the line away from the last finished stroke. Without it that stroke's delayed call
  // would clear the line now being drawn.
  lineStroke_ = 0;
  Taptic::Heavy();
  inkSpentPerStreak = 0;
  isNowDrawing = false;
  waitToStartDrawing = true;
}

// A press becomes a stroke only once the finger has moved minDrawDist from the first point, so a
// tap places nothing. From then on each call adds points from the line's end to the finger and
// charges for them.
void Draw::FingerHeld(glm::vec2 world) {
  auto* l = line.Get();
  if (locked_ || !l) return;
  if (!isNowDrawing) {
    if (!waitToStartDrawing || l->PositionCount() != 1) return;
    if (glm::distance(glm::vec2(l->Position(0)), world) < minDrawDist) return;
    if (ink_ > 0.5f) {
      isNowDrawing = true;
      if (auto* c = cursor.Get()) c->SetActive(true);
      carts::PlaySound("scribble");
      if (auto* ps = inkDrawPS.Get()) ps->Play();
      if (auto* ps = inkStreamPS.Get()) ps->Play();
    } else {
      OnNoInk();
    }
    // Cleared on success and failure alike, so a press with too little ink reports it once and not
    // on each frame the finger stays down.
    waitToStartDrawing = false;
    if (!isNowDrawing) return;
  }
  // With the ink gone the line stops growing, but isNowDrawing stays set, so FingerUp still turns
  // what was drawn into pieces.
  if (ink_ <= 0) return;
  QuickCheck(world);
  MoveInkAttractor(engine::input::Input::Get().Position());
  const glm::vec2 last(l->Position(l->PositionCount() - 1));
  const float d = glm::distance(last, world);
  if (d <= kDrawStep) return;
  if (d < 0.5f) {
    l->AddPosition({world, kLineZ});
    if (auto* t = tutorial_.Get()) t->Hide("drawHand");
  } else {
    const glm::vec2 u = (world - last) / d;
    // A jump of 0.5 or more is filled with points kDrawStep apart; a distance of 1 asks for 4. The
    // first repeats the line's last point, since i starts at 0. If the fill stops short of the
    // finger, the next held frame goes on from there.
    const int n = std::min(static_cast<int>(std::floor(4 * d)), kMaxFillPoints);
    for (int i = 0; i < n; ++i) l->AddPosition({last + u * (kDrawStep * i), kLineZ});
  }
  float spent = d;
  if (!Flag(&FeatureConfiguration::FixedInkSpending)) {
    const size_t count = l->PositionCount();
    // Without the flag only the gap between the last two points is charged, so a long filled jump
    // can cost as little as one kDrawStep. For a single added point both ways give the same.
    spent = glm::distance(glm::vec2(l->Position(count - 1)), glm::vec2(l->Position(count - 2)));
  }
  SetInk(ink_ - spent);
  inkSpentPerStreak += spent;
}

void Draw::FingerUp() {
  auto* l = line.Get();
  // FinalizeDraw clears isNowDrawing, so the test comes before it. A press that never became a
  // stroke skips all of this and only drops its waiting state.
  if (l && l->PositionCount() > 0 && isNowDrawing) {
    FinalizeDraw(false);
    onDrawEnd.Raise();
    StopDrawingFeedback();
    carts::FightContext::Of(scene()).ReportQuest(core::save::Quest::Types::drawXMeters, inkSpentPerStreak);
  }
  waitToStartDrawing = false;
}

void Draw::MoveInkAttractor(glm::vec2 screenPx) {
  auto* a = inkAttractor.Get();
  if (!a) return;
  // Screen pixels are divided by the interface's scale, with 1 in place of a scale that is not
  // positive. With both anchors at zero, taking off the parent's corner makes the position
  // relative to the parent.
  const float scale = a->scale() > 0 ? a->scale() : 1;
  a->anchorMin = a->anchorMax = {0, 0};
  a->position = screenPx / scale - a->parentBox().min;
}

void Draw::StopDrawingFeedback() {
  if (auto* ps = inkDrawPS.Get()) ps->Stop();
  if (auto* ps = inkStreamPS.Get()) ps->Stop();
  carts::StopSound("scribble");
}

// An interrupted stroke, or one without a cart, only loses its line: no pieces are made and the
// ink spent is not given back here. Otherwise pieces are placed and joined first and handed to the
// cart afterwards, while the drawn line stays until they have popped in.
void Draw::FinalizeDraw(bool interrupt) {
  isNowDrawing = false;
  if (auto* c = cursor.Get()) c->SetActive(false);
  auto* l = line.Get();
  if (!l) return;
  if (interrupt || !cart) {
    l->SetPositions({});
    return;
  }
  const bool hadPieces = !cart->pieces.empty();
  std::vector<Piece*> made;
  PlacePieces(l->Positions(), made);
  // Ends that nearly meet close the stroke into a loop. The last piece is joined to the second
  // one, which the minimum of 3 keeps distinct from it.
  if (made.size() >= 3 &&
      glm::distance(Xy(made.front()->transform()), Xy(made.back()->transform())) < kLoopClose)
    Join(made.back(), made[1]);
  if (hadPieces && !made.empty()) Join(made.back(), FindNearestPiece(made.back(), cart->pieces, 0));
  for (Piece* p : made) cart->AddPiece(*p, false);
  if (!made.empty())
    carts::FightContext::Of(scene()).ReportQuest(core::save::Quest::Types::drawMoreXballs,
                                                 static_cast<float>(made.size()));
  // The line is lifted only after PlacePieces has read it. That method adds 2 itself, so lifting
  // first would put the pieces at z 2.
  std::vector<glm::vec3> raised = l->Positions();
  for (auto& p : raised) p.z += 2;
  l->SetPositions(std::move(raised));
  const int stroke = nextStroke_++;
  lineStroke_ = stroke;
  SchedulePopIns(made);
  const int epoch = erasures_;
  const int count = static_cast<int>(made.size());
  auto& tweens = engine::tween::Tweens::Of(scene());
  // The last piece pops in at (count − 1) × kPopInterval, so this runs one interval later. It
  // clears the line only if no newer press or stroke has taken it, and allows the fight only if
  // nothing was erased and the stroke made at least two pieces.
  tweens.DelayedCall(
      *this, count * kPopInterval,
      [this, stroke, epoch, count] {
        if (lineStroke_ == stroke)
          if (auto* ln = line.Get()) ln->SetPositions({});
        auto& fight = carts::FightContext::Of(scene());
        if (epoch == erasures_ && count > 1 && fight.allowFight) fight.allowFight();
      },
      true);
  CheckJoints();
}

// The first point always gets a piece, and later ones only when they lie more than kPartStep from
// the last point used. The spacing thus depends on distance and not on how densely the line was
// sampled, and the stroke's very end may get no piece.
void Draw::PlacePieces(const std::vector<glm::vec3>& points, std::vector<Piece*>& made) {
  size_t lastPlaced = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0 && glm::distance(points[i], points[lastPlaced]) <= kPartStep) continue;
    lastPlaced = i;
    PlaceOne(points[i] + glm::vec3(0, 0, 2), made);
  }
}

Piece& Draw::PlaceOne(glm::vec3 world, std::vector<Piece*>& made) {
  carts::PieceDef def = cart->segment;
  def.position = glm::vec2(cart->transform().InverseTransformPoint(world));
  def.name = "Segment" + std::to_string(cart->pieces.size() + made.size());
  Piece& piece = carts::CartBuilder::AddPiece(*cart, def, cart->isEnemy);
  // Hidden until SchedulePopIns shows it, though its joins are made right away.
  piece.object().SetActive(false);
  piece.check = true;
  Join(&piece, FindNearestPiece(&piece, cart->pieces, 0));
  std::vector<Ref<Piece>> own(made.begin(), made.end());
  // Joins a stroke to itself where it crosses or passes close by. The newest kSelfJoinSkip pieces
  // are left out, because the direct neighbours would otherwise win the search; the one just
  // before is joined separately below.
  Join(&piece, FindNearestPiece(&piece, own, kSelfJoinSkip));
  if (!made.empty()) Join(&piece, made.back());
  made.push_back(&piece);
  return piece;
}

void Draw::SchedulePopIns(const std::vector<Piece*>& made) {
  auto& tweens = engine::tween::Tweens::Of(scene());
  const bool newSound = Flag(&FeatureConfiguration::newSound);
  const int epoch = erasures_;
  for (size_t i = 0; i < made.size(); ++i) {
    Ref<Piece> ref(made[i]);
    // The pitch climbs with each piece: the sixth plays at 0.9 with the new sound and at 1.5 with
    // the old one.
    const float pitch = newSound ? 0.08f * i + 0.5f : 0.1f * i + 1;
    tweens.DelayedCall(
        *this, i * kPopInterval,
        [this, ref, pitch, newSound, epoch] {
          Piece* p = ref.Get();
          // The piece may have been destroyed since, and an erase in between changes erasures_;
          // either way the call does nothing.
          if (!p || epoch != erasures_) return;
          p->object().SetActive(true);
          Taptic::Light();
          carts::PlaySound(newSound ? "inkNewBlock3" : "newSegment", pitch);
        },
        true);
  }
}

// Finds the closest piece within p's reach, or null. Built-in pieces are skipped, so the result is
// one that was added after Init. The last `offset` entries are left out, and an offset beyond the
// list's size simply finds nothing.
Piece* Draw::FindNearestPiece(Piece* p, const std::vector<Ref<Piece>>& pieces, int offset) const {
  if (!p) return nullptr;
  float reach = Reach(*p);
  Piece* best = nullptr;
  const glm::vec3 at = p->transform().Position();
  const int end = static_cast<int>(pieces.size()) - offset;
  for (int i = 0; i < end; ++i) {
    Piece* c = pieces[i].Get();
    if (!c || c->object().IsDestroyed() || isBuiltIn(c)) continue;
    const float d = glm::distance(c->transform().Position(), at);
    // The lower bound keeps p from finding itself when it is in the list, but also skips another
    // piece at exactly the same spot. Reach shrinks to each match, so the closest one wins.
    if (d > 0 && d < reach) {
      best = c;
      reach = d;
    }
  }
  return best;
}

void Draw::Join(Piece* a, Piece* b) {
  if (a && b) a->Join(*b);
}

bool Draw::JoinToNearest(Piece* p) {
  if (!p || !cart) return false;
  Piece* nearest = FindNearestPiece(p, cart->pieces, 0);
  Join(p, nearest);
  return nearest != nullptr;
}

// Gives feedback during the stroke, before any piece exists: parts near the finger are marked as
// linked. It never takes a mark away; CheckJoints settles them from the placed pieces once the
// stroke ends.
void Draw::QuickCheck(glm::vec2 at) {
  if (!cart) return;
  auto near = [at](Piece* p) { return p && glm::distance(Xy(p->transform()), at) < kLinkReach; };
  if (Piece* s = cart->seat.Get(); near(s)) s->MarkLink(true);
  for (auto& w : cart->wheels)
    if (near(w.Get())) w->MarkLink(true);
  for (auto& b : builtinPieces)
    if (near(b.Get())) b->MarkLink(true);
  for (size_t i = 0; i < cart->weapons.size(); ++i) {
    Piece* w = cart->weapons[i].Get();
    if (!w) continue;
    if (i == 0) {
      // The first weapon follows the seat, which is also what Activate joins it to. The others
      // follow the piece their fixed joint connects them to.
      if (cart->seat && cart->seat->check) w->MarkLink(true);
      continue;
    }
    for (auto* joint : w->object().GetAll<engine::physics::FixedJoint2D>())
      if (auto* base = joint->connectedBody.Get())
        if (near(base->object().Get<Piece>())) w->MarkLink(true);
  }
}

void Draw::CheckJoints() {
  if (!cart) return;
  for (auto* p : cart->object().GetAllInChildren<Piece>()) {
    if (p->object().IsDestroyed()) continue;
    const bool weapon =
        std::any_of(cart->weapons.begin(), cart->weapons.end(), [p](auto& w) { return w.Get() == p; });
    // Unlike QuickCheck this sets the mark both ways, so parts lose it when no added piece is in
    // reach. Weapons are left to the loop below, because their mark depends on the piece that
    // carries them.
    if (!weapon) p->MarkLink(FindNearestPiece(p, cart->pieces, 0) != nullptr);
  }
  for (size_t i = 0; i < cart->weapons.size(); ++i) {
    Piece* w = cart->weapons[i].Get();
    if (!w) continue;
    if (i == 0) {
      w->MarkLink(FindNearestPiece(cart->seat.Get(), cart->pieces, 0) != nullptr);
      continue;
    }
    for (auto* joint : w->object().GetAll<engine::physics::FixedJoint2D>())
      if (auto* base = joint->connectedBody.Get())
        if (Piece* bp = base->object().Get<Piece>()) {
          w->MarkLink(FindNearestPiece(bp, cart->pieces, 0) != nullptr);
          // The first joint that leads to a piece decides; later joints must not overwrite its
          // answer.
          break;
        }
  }
}

// Makes the joints for the fight. A wheel joins each added piece within its reach, while the seat
// and other built-in parts join only the nearest one. The marks used while drawing are hidden at
// the end.
void Draw::Activate() {
  if (!cart) return;
  for (auto& wref : cart->wheels) {
    Piece* w = wref.Get();
    if (!w) continue;
    const float reach = w->transform().localScale.x + kWheelReachExtra;
    for (auto& ref : cart->pieces) {
      Piece* p = ref.Get();
      if (p && p != w && !isBuiltIn(p) &&
          glm::distance(p->transform().Position(), w->transform().Position()) < reach)
        w->Join(*p);
    }
  }
  Join(cart->seat.Get(), FindNearestPiece(cart->seat.Get(), cart->pieces, 0));
  if (!cart->weapons.empty()) Join(cart->weapons.front().Get(), cart->seat.Get());
  for (auto& b : builtinPieces)
    if (Piece* p = b.Get(); p && !IsWheel(*p) && p != cart->seat.Get())
      Join(p, FindNearestPiece(p, cart->pieces, 0));
  for (auto* p : cart->object().GetAllInChildren<Piece>(true)) {
    if (auto* o = p->outline.Get()) o->object().SetActive(false);
    if (auto* c = p->checkbox.Get()) c->SetActive(false);
    if (auto* w = p->warnbox.Get()) w->SetActive(false);
  }
}

void Draw::SetInk(float value) {
  // The caption's colour follows the first pot as it was shown before this change.
  const auto* first = inkpots[0].Get();
  const bool low = first && first->value() < first->max / 2;
  ink_ = value;
  if (value < 0) {
    // Has to be set before OnNoInk, which picks a pot from ink_; a negative amount could give a
    // negative index.
    ink_ = 0;
    OnNoInk();
    // This also ends the shake OnNoInk has just started, so both pots are shaken again afterwards.
    StopPotTweens();
    ArrangeInkpots();  // a bar stopped halfway through growing takes its width
    for (auto& pot : inkpots) ShakePot(pot.Get(), 50, 20, 90);
  }
  ShowInkCaptions(value >= 0);
  if (auto* caption = inkText()) caption->color = low ? kLowInkColour : engine::ui::kit::palette::white;
  UpdateInkpots();
}

// Looks both captions up below the first pot and keeps them. The search waits until that pot is
// set and then runs once, even if a caption was not found.
engine::ui::Label* Draw::inkText() {
  if (!captionsFound_ && inkpots[0]) {
    auto find = [this](const char* name) -> Ref<engine::ui::Label> {
      auto* o = inkpots[0]->object().FindDeep(name);
      return o ? Ref<engine::ui::Label>(o->Get<engine::ui::Label>()) : Ref<engine::ui::Label>();
    };
    inkText_ = find("InkText");
    outInkText_ = find("OutInkText");
    captionsFound_ = true;
  }
  return inkText_.Get();
}

engine::ui::Label* Draw::outInkText() {
  inkText();
  return outInkText_.Get();
}

void Draw::ShowInkCaptions(bool hasInk) {
  if (auto* c = inkText()) c->object().SetActive(hasInk);
  if (auto* c = outInkText()) c->object().SetActive(!hasInk);
}

engine::ui::Slider* Draw::inkPot() const {
  const int index = std::min(static_cast<int>(std::floor(ink_)) / std::max(inkpotMax, 1), 1);
  return inkpots[index].Get();
}

void Draw::UpdateInkpots() {
  auto& tweens = engine::tween::Tweens::Of(scene());
  for (auto& pot : inkpots)
    if (auto* p = pot.Get()) {
      tweens.Kill(*p);  // a value still rising after an upgrade gives way to the ink spent
      // Both pots get the whole amount, cut to their own range. With the first ending at 10 and
      // the second running from 10 to 15, ink 12 shows a full first pot and 12 on the second,
      // while ink 7 leaves the second at its minimum.
      p->Set(std::clamp(ink_, p->min, p->max), false);
    }
}

void Draw::ArrangeInkpots() {
  auto* first = inkpots[0].Get();
  auto* second = inkpots[1].Get();
  if (first) first->object().SetActive(true);
  // At exactly the first pot's capacity the second would be a pot of no range, always empty.
  if (inkMax <= inkpotMax) {
    if (second) second->object().SetActive(false);
    SetWidth(first, static_cast<float>(inkMax * pxPerInk));
    if (first) first->max = static_cast<float>(inkMax);
  } else {
    if (second) second->object().SetActive(true);
    SetWidth(first, static_cast<float>(inkpotMax * pxPerInk));
    if (first) first->max = static_cast<float>(inkpotMax);
    // UpgradeInkpots grows the bar to this same width. The two formulas must agree, or the bar
    // would jump the next time the pots are arranged.
    SetWidth(second, static_cast<float>((inkMax - inkpotMax + 2 * inkStep) * pxPerInk));
    if (second) {
      second->min = static_cast<float>(inkpotMax);
      second->max = static_cast<float>(inkMax);
    }
  }
  UpdateInkpots();
}

// Reached when a press starts with too little ink and when a stroke overdraws it. It stops the
// sound and particles but leaves the stroke's state alone, so FingerUp can still finish it.
void Draw::OnNoInk() {
  ShakePot(inkPot(), 50, 20, 90);
  carts::PlaySound("outOfInk");
  carts::StopSound("scribble");
  if (auto* anim = noInkAnim.Get()) anim->SetTrigger(kNoInkTrigger);
  if (auto* ps = inkDrawPS.Get()) ps->Stop();
  if (auto* ps = inkStreamPS.Get()) ps->Stop();
  onNoInk.Raise();
}

void Draw::StopPotTweens() {
  auto& tweens = engine::tween::Tweens::Of(scene());
  for (auto& pot : inkpots)
    if (auto* p = pot.Get()) {
      tweens.Kill(*p);
      if (auto* r = p->rect()) {
        tweens.Kill(*r);
        // A shake cut off midway would leave the pot beside its place.
        r->offset = glm::vec2(0);
      }
    }
}

// Shakes the pot's drawn place about its rest in design units for 0.25 s, fading out: `vibrato` swings a
// second, each turned from the last by up to `randomness` degrees.
void Draw::ShakePot(engine::ui::Slider* pot, float strength, int vibrato, float randomness, float delay) {
  auto* rect = pot ? pot->rect() : nullptr;
  if (!rect) return;
  constexpr float kSeconds = 0.25f;
  // With vibrato 20 this gives 5 swings, and a strength of 50 fades through 50, 40, 30, 20 and 10
  // before the closing zero. At least one swing means at least two points, which the interpolation
  // below needs.
  const int swings = std::max(1, static_cast<int>(std::lround(kSeconds * vibrato)));
  auto& chance = engine::base::Random::Cosmetic();
  std::vector<glm::vec2> points;
  float angle = chance.Range(0.0f, 360.0f);
  for (int k = 0; k < swings; ++k) {
    const float fade = 1 - static_cast<float>(k) / swings;
    points.push_back(strength * fade *
                     glm::vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))));
    // Half a turn plus or minus half the randomness: with 90 the next swing points 135 to 225
    // degrees away from the last, so the pot keeps crossing its rest.
    angle += 180 + chance.Range(-randomness / 2, randomness / 2);
  }
  points.push_back(glm::vec2(0));
  Ref<engine::ui::Rect> ref(rect);
  engine::tween::Tweens::Of(scene())
      .Number(0, 1, kSeconds,
              [ref, points](float t) {
                if (!ref) return;
                const float at = t * static_cast<float>(points.size() - 1);
                // At t = 1 the position equals the last index, so k is held at the last pair to
                // keep k + 1 inside the list.
                const size_t k = std::min(points.size() - 2, static_cast<size_t>(at));
                ref->offset = glm::mix(points[k], points[k + 1], at - static_cast<float>(k));
              })
      .SetEase(engine::tween::Ease::linear)
      .SetDelay(delay)
      .SetTarget(*rect);
}

// Raises capacity and ink, then animates the pots. With inkpotMax 10, inkStep 2 and a capacity
// going from 9 to 11, the first pot grows to its full 10 and the second then appears with a range
// of 10 to 11. A positive answer from inkMaxNow takes precedence over adding up the levels.
void Draw::UpgradeInkpots(int lvls) {
  const int added = lvls * inkStep;
  const int now = inkMaxNow ? inkMaxNow() : 0;
  inkMax = now > 0 ? now : inkMax + added;
  ink_ += static_cast<float>(added);
  const int before = inkMax - added;
  engine::base::Log::Info("inkMax {}, ink {}, inBefore:{}, addedInk:{}", inkMax, ink_, before, added);
  using engine::tween::Ease;
  auto& tweens = engine::tween::Tweens::Of(scene());
  const float px = static_cast<float>(pxPerInk);
  // A value set now that rises to the ink after `delay`.
  auto rise = [&tweens, this](engine::ui::Slider& pot, float delay) {
    tweens.Kill(pot);
    // The pot drops to one inkStep below the new ink at once and climbs during the tween. Its min
    // and max must already be the new ones, since both ends are cut to them.
    pot.Set(std::clamp(ink_ - static_cast<float>(inkStep), pot.min, pot.max), false);
    Ref<engine::ui::Slider> ref(&pot);
    tweens
        .Number(pot.value(), std::clamp(ink_, pot.min, pot.max), 1,
                [ref](float v) {
                  if (ref) ref->Set(v, false);
                })
        .SetEase(Ease::inQuad)
        .SetDelay(delay)
        .SetTarget(pot);
  };
  // The bar's width from `from` to `to` design units in `seconds` after `delay`.
  auto grow = [&tweens](engine::ui::Rect& r, float from, float to, float seconds, float delay) {
    tweens.Kill(r);
    r.offset = glm::vec2(0);
    r.size.x = from;
    Ref<engine::ui::Rect> ref(&r);
    tweens
        .Number(from, to, seconds,
                [ref](float w) {
                  if (ref) ref->size.x = w;
                })
        .SetEase(Ease::inOutBack)
        .SetDelay(delay)
        .SetTarget(r);
  };
  float secondDelay = 0.5f;
  auto* first = inkpots[0].Get();
  if (before < inkpotMax && first) {
    const float wide = first->rect() ? first->rect()->size.x : 0;
    first->max = static_cast<float>(std::min(inkMax, inkpotMax));
    rise(*first, 1.5f);
    if (auto* r = first->rect()) {
      grow(*r, wide, wide - 0.5f * px, 0.5f, 0);
      Ref<engine::ui::Rect> ref(r);
      const float to = px * static_cast<float>(std::min(inkpotMax, inkMax));
      // grow kills the bar's running tweens and sets its width immediately, so the second phase
      // has to wait in a delayed call until the small shrink is over.
      tweens.DelayedCall(*this, 0.5f, [grow, ref, wide, px, to] {
        if (ref) grow(*ref, wide - 0.5f * px, to, 1, 0);
      });
    }
    // Started after grow, which would have killed it. With its delay of 0.25 s and length of 0.25
    // s it ends as the second phase begins.
    ShakePot(first, 40, 20, 10, 0.25f);
    // The first pot's value starts rising after 1.5 s and takes 1 s, so the second pot appears
    // when that is done.
    secondDelay = 2.5f;
  }
  auto* second = inkpots[1].Get();
  if (inkMax <= inkpotMax || !second) return;
  Ref<engine::ui::Slider> ref(second);
  const float full = static_cast<float>(inkMax + 2 * inkStep - inkpotMax) * px;
  const float from = std::max(0.0f, full - static_cast<float>(added) * px);
  tweens.DelayedCall(*this, secondDelay, [this, ref, rise, grow, full, from] {
    if (!ref) return;
    ref->object().SetActive(true);
    ref->min = static_cast<float>(inkpotMax);
    ref->max = static_cast<float>(inkMax);
    rise(*ref, 1.5f);
    if (auto* r = ref->rect()) grow(*r, from, full, 0.5f, 0.5f);
  });
}

void Draw::ClrScr() {
  engine::base::Log::Info("Resetting");
  // Comes first so that pending pop-ins and the pending permission to fight from earlier strokes
  // do nothing when their time comes.
  ++erasures_;
  lineStroke_ = 0;
  if (isNowDrawing || waitToStartDrawing) FinalizeDraw(true);
  waitToStartDrawing = false;
  if (auto* l = line.Get()) l->SetPositions({});
  SetInk(static_cast<float>(inkMax));
  StopPotTweens();
  ArrangeInkpots();  // a bar stopped halfway through growing takes its width
  if (auto* caption = inkText()) caption->color = engine::ui::kit::palette::white;
  ShowInkCaptions(true);
  if (cart) {
    // The drawn pieces are destroyed while the list still names them; only then does it go back to
    // the built-in ones. CheckJoints afterwards finds no added piece and takes the link marks
    // away.
    for (auto& ref : cart->pieces)
      if (Piece* p = ref.Get(); p && !isBuiltIn(p)) p->object().Destroy();
    cart->pieces = builtinPieces;
  }
  CheckJoints();
  for (auto& ref : hideOnErase)
    if (auto* o = ref.Get()) o->SetActive(false);
  auto& fight = carts::FightContext::Of(scene());
  if (fight.disallowFight) fight.disallowFight();
}

// Locking in mid-stroke discards the stroke without placing pieces. Unlocking does not bring it
// back, even with the finger still down, because both drawing flags are cleared and only a new
// press sets one again.
void Draw::SetLocked(bool locked) {
  if (locked && !locked_ && isNowDrawing) {
    FinalizeDraw(true);
    StopDrawingFeedback();
  }
  // A press that a placed part takes over leaves no dot of a stroke that never began.
  if (locked && waitToStartDrawing) {
    waitToStartDrawing = false;
    // Zero means the line belongs to the current press. Any other number marks a finished stroke
    // whose line its own delayed call will clear.
    if (auto* l = line.Get(); l && lineStroke_ == 0) l->SetPositions({});
  }
  locked_ = locked;
}

}  // namespace battle::drawing
