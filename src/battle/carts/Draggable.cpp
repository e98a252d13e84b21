/*
 * Lets the player pick up a cart part with a long press, move it and drop it. Update polls the
 * pointer and leads through three states held in two flags: idle, pressed (isLongTapStarted) and
 * dragging (isNowDragging). A press let go or moved too early ends in Reset; a finished drag ends
 * in HandleMouseUp, which raises onDropped. The drawing is locked while a drag lasts, so a new way
 * out of dragging must unlock it too.
 */
#include "battle/carts/Draggable.h"

#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/drawing/Draw.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::carts {

namespace {

using core::config::FeatureConfiguration;
using core::services::Taptic;
using engine::tween::Ease;

// The pointer's world point on the plane z = 0, as the drawing reads it.
glm::vec2 PointerWorld() {
  auto* camera = engine::render::Camera::Main();
  auto& input = engine::input::Input::Get();
  if (!camera) return glm::vec2(0);
  const glm::vec3 at = camera->transform().Position();
  // Depth of the world origin along the view: a camera at z = -10 looking along +z gives 10.
  const float distance = glm::dot(-at, camera->transform().Forward());
  return glm::vec2(camera->ScreenToWorld(input.Position(), distance, glm::ivec2(input.ScreenSize())));
}

}  // namespace

// Fills in only what is still unset, so a scale given through SetInitialScale before Start is
// kept.
void Draggable::Start() {
  if (!piece) piece = engine::scene::Ref<Piece>(object().Get<Piece>());
  if (initialScale == glm::vec3(0)) initialScale = transform().localScale;
}

void Draggable::SetInitialScale(glm::vec3 scale) {
  initialScale = scale;
  engine::base::Log::Info("Initial scale set to: ({}, {}, {})", scale.x, scale.y, scale.z);
}

bool Draggable::IsMouseOverObject(glm::vec2 world) const {
  // The grab point (the part's origin, where the inventory puts it under the finger) picks it up too:
  // a thin part's collider may not reach it.
  if (glm::distance(world, glm::vec2(transform().Position())) < kHandleRadius) return true;
  for (auto* collider : object().GetAll<engine::physics::Collider2D>())
    if (collider->OverlapPoint(world)) return true;
  return false;
}

void Draggable::Update(float dt) {
  time_ += dt;
  const bool on = Flag(&FeatureConfiguration::CartCustomizerEnabled) &&
                  FightContext::Of(scene()).State() == GameState::draw;
  if (!on) {
    // Only a gesture in progress is reset: Reset also unlocks the drawing, and doing that every
    // frame would undo a lock set elsewhere.
    if (isLongTapStarted || isNowDragging) Reset();
    return;
  }
  auto& input = engine::input::Input::Get();
  const glm::vec2 world = PointerWorld();
  // One frame can run several of these steps: the one that completes the long press also drags,
  // and the release comes last so that a press let go within its own frame is still closed.
  if (input.PressedThisFrame() && !isNowDragging && IsMouseOverObject(world))
    HandleMouseDown(input.Position());
  if (isLongTapStarted && !isNowDragging && input.Held()) CheckLongTap(input.Position(), world);
  if (isNowDragging && input.Held()) HandleDrag(world);
  if ((isLongTapStarted || isNowDragging) && !input.Held()) HandleMouseUp();
}

void Draggable::HandleMouseDown(glm::vec2 screen) {
  isLongTapStarted = true;
  tapStartTime = time_;
  initialTapPosition = screen;
  engine::base::Log::Info("HandleMouseDown: scale: ({}, {}, {})", initialScale.x, initialScale.y,
                          initialScale.z);
  auto& tweens = engine::tween::Tweens::Of(scene());
  tweens.Complete(object());
  // Starts from the stored scale, not the current one, so repeated presses do not add up.
  engine::tween::Scale(transform(), initialScale * kLongTapScale, 0.25f);
}

float Draggable::MoveLimitPixels() const {
  auto* draw = scene().FindComponent<drawing::Draw>(true);
  auto* camera = engine::render::Camera::Main();
  const float minDrawDist = draw ? draw->minDrawDist : 0.5f;
  // The drawing view's half-height is the projection switch's, which draws it; the camera's own
  // orthographic size is unused there.
  float half = camera && camera->orthographicSize > 0 ? camera->orthographicSize : 5;
  if (auto* view = camera ? camera->object().Get<cameras::PerspectiveSwitcher>() : nullptr)
    if (view->orthographicSize > 0) half = view->orthographicSize;
  // Height over twice the half-height is pixels per world unit: 0.5 units on a screen 1920 pixels
  // high with a half of 5 make 96 pixels.
  return minDrawDist * engine::input::Input::Get().ScreenSize().y / half * 0.5f;
}

void Draggable::CheckLongTap(glm::vec2 screen, glm::vec2 world) {
  if (time_ - tapStartTime < kLongTapDuration) {
    if (glm::distance(screen, initialTapPosition) > MoveLimitPixels()) Reset();
    return;
  }
  // Must come before the scale tween below: it completes the object's tweens and would end that
  // one at once.
  BeginDragFromSpawn(world);
  isLongTapStarted = false;
  engine::tween::Scale(transform(), initialScale, 0.1f).SetEase(Ease::outBack);
  if (auto* p = piece.Get())
    if (auto* o = p->outline.Get()) {
      o->material.color = glm::vec4(1);
      if (auto* c = p->checkbox.Get()) c->SetActive(false);
      if (auto* w = p->warnbox.Get()) w->SetActive(false);
    }
  Taptic::Medium();
}

void Draggable::BeginDragFromSpawn(glm::vec2 world) {
  isNowDragging = true;
  // Keeps the part from jumping to the pointer: a part at (2, 1) grabbed at (1.5, 1) stays 0.5 to
  // the pointer's right. The zero leaves the part's own z to HandleDrag.
  dragOffset = glm::vec3(glm::vec2(transform().Position()) - world, 0);
  SetDrawLocked(true);
  engine::tween::Tweens::Of(scene()).Complete(object());
}

void Draggable::HandleDrag(glm::vec2 world) {
  const float z = transform().Position().z;
  transform().SetPosition(glm::vec3(world, z) + dragOffset);
  auto* p = piece.Get();
  auto* draw = scene().FindComponent<drawing::Draw>(true);
  if (!p || !draw || !draw->cart) return;
  const bool conn = p->CheckLink();
  if (conn != p->check) p->MarkLink(conn);
}

void Draggable::HandleMouseUp() {
  isLongTapStarted = false;
  if (!isNowDragging) {
    Reset();
    return;
  }
  isNowDragging = false;
  Taptic::Medium();
  // HandleDrag marks only changes, so the link is marked here regardless, in case the white
  // outline from CheckLongTap still stands.
  if (auto* p = piece.Get()) p->MarkLink(p->CheckLink());
  engine::tween::Tweens::Of(scene()).Complete(object());
  transform().localScale = initialScale;
  engine::tween::PunchScale(transform(), glm::vec3(0.15f), 0.2f, {.vibrato = 1, .elasticity = 0.5f});
  SetDrawLocked(false);
  // Raised last, when the flags, the drawing lock and the resting scale have been set.
  onDropped.Raise(*this, engine::input::Input::Get().Position());
}

// Ends a gesture without raising onDropped. The part stays where it was moved to; only its scale
// goes back.
void Draggable::Reset() {
  engine::tween::Tweens::Of(scene()).Complete(object());
  engine::tween::Scale(transform(), initialScale, 0.2f).SetEase(Ease::outBack);
  isNowDragging = false;
  isLongTapStarted = false;
  dragOffset = glm::vec3(0);
  SetDrawLocked(false);
}

void Draggable::SetDrawLocked(bool on) {
  if (auto* draw = scene().FindComponent<drawing::Draw>(true)) draw->SetLocked(on);
}

}  // namespace battle::carts
