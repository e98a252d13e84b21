/*
 * Turns presses on the inventory row into parts on the player's cart, and rewards into counts and
 * buttons. A press selects a part; Update then follows the pointer, and either a long drag places
 * the part or a short press arms spawn mode for a later tap. Both ways go through
 * SpawnPieceAtPosition, which takes the unit from the record before building the piece, and undo
 * gives it back. The selected part, the pressed button and the drawing lock are shared by these
 * steps, so the order in which they are cleared matters.
 */
#include "meta/inventory/InventoryManager.h"

#include <algorithm>

#include "battle/carts/Cart.h"
#include "battle/carts/Draggable.h"
#include "battle/carts/Piece.h"
#include "battle/drawing/Draw.h"
#include "battle/match/LevelManager.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/Taptic.h"
#include "core/ui/Tutorial.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "meta/inventory/PartBuilder.h"

namespace meta::inventory {

namespace {

using battle::carts::Piece;
using core::controller::GameController;
using engine::base::Log;
using engine::input::Input;
using engine::scene::Ref;

Ref<InventoryManager> instance;

int ChestFirstShowLevel() { return core::controller::Flags().ChestFirstShowLevel; }

// Without a controller or loaded data the defaults stand: zero wins and rank 1.
ChestFacts Facts() {
  ChestFacts facts{.firstChestLevel = ChestFirstShowLevel()};
  if (auto* gc = GameController::Inst(); gc && gc->loadedData()) {
    facts.gamesWin = gc->data().gamesWin;
    facts.rank = gc->Rank();
  }
  return facts;
}

void HideInvTutorial() {
  if (auto* gc = GameController::Inst())
    if (auto* tutorial = gc->tutorialManager.Get()) tutorial->Hide(core::ui::Tutorial::kInventoryLesson);
}

}  // namespace

InventoryManager::InventoryManager() = default;
InventoryManager::~InventoryManager() = default;

// Filters out an instance already marked destroyed, so a new manager can take over in Awake while
// the old object is still reachable.
InventoryManager* InventoryManager::Inst() {
  InventoryManager* live = instance.Get();
  return live && !live->IsDestroyed() ? live : nullptr;
}

bool InventoryManager::showInv() {
  auto* gc = GameController::Inst();
  const int wins = gc && gc->loadedData() ? gc->data().gamesWin : 0;
  return core::controller::Flags().CartCustomizerEnabled && wins >= ChestFirstShowLevel();
}

bool InventoryManager::showNew() { return ChestRewards::ShowNew(Facts()); }

// Once per run: the read-outs follow whichever inventory is live.
static void RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;  // kept past static destruction
  // The handles outlive any one scene, so a later manager's Awake must not register the same names
  // again. The callbacks look up Inst() on each read instead of keeping a pointer.
  if (!watches.empty()) return;
  watches.push_back(Watch::Number("inventory.held", [] {
    auto* m = InventoryManager::Inst();
    int total = 0;
    if (m)
      for (auto& part : m->catalog ? m->catalog->parts() : CartPartCatalog::Packaged().parts())
        total += std::max(0, m->Count(part.id));
    return static_cast<double>(total);
  }));
  // One read-out a part as well ("inventory.held.Sword7"), so a script needs no sums.
  for (const CartPart& part : CartPartCatalog::Packaged().parts())
    watches.push_back(Watch::Number("inventory.held." + part.id, [id = part.id] {
      auto* m = InventoryManager::Inst();
      return m ? static_cast<double>(std::max(0, m->Count(id))) : 0.0;
    }));
  watches.push_back(Watch::Number("inventory.placed", [] {
    auto* m = InventoryManager::Inst();
    return m ? static_cast<double>(m->PlacedCount()) : 0.0;
  }));
  watches.push_back(Watch::Number("inventory.spawnMode", [] {
    auto* m = InventoryManager::Inst();
    return m && m->isSpawnModeActive ? 1.0 : 0.0;
  }));
}

void InventoryManager::Awake() {
  if (InventoryManager* other = Inst(); other && other != this) {
    // The duplicate returns with live_ still false, so its Update does nothing should it run
    // before the object is gone.
    object().Destroy();
    return;
  }
  instance = this;
  live_ = true;
  RegisterWatches();
}

// The Draggable component is what marks a piece as placed here; pieces without one are not
// counted. Destroyed pieces may still be listed on the cart and are skipped.
int InventoryManager::PlacedCount() const {
  auto* cart = PlayerCart();
  if (!cart) return 0;
  int placed = 0;
  for (auto& ref : cart->pieces)
    if (auto* p = ref.Get(); p && !p->object().IsDestroyed() && p->object().Get<battle::carts::Draggable>())
      ++placed;
  return placed;
}

const CartPartCatalog& InventoryManager::Catalog() const {
  return catalog ? *catalog : CartPartCatalog::Packaged();
}

// An explicitly set map wins over the controller's record. The result is null until the controller
// has loaded its data, and callers must handle that.
std::map<std::string, int>* InventoryManager::Counts() const {
  if (counts) return counts;
  auto* gc = GameController::Inst();
  return gc && gc->loadedData() ? &gc->data().cartParts : nullptr;
}

// The view is built afresh on each call, so it follows the current record and catalogue rather
// than ones bound earlier.
std::optional<Inventory> InventoryManager::Bound() const {
  auto* c = Counts();
  if (!c) return std::nullopt;
  return Inventory(Catalog(), *c);
}

bool InventoryManager::Shown() const { return showInv(); }

battle::carts::Cart* InventoryManager::PlayerCart() const {
  if (auto* c = playerCart.Get()) return c;
  auto* level = scene().FindComponent<battle::match::LevelManager>(true);
  return level ? level->player.Get() : nullptr;
}

int InventoryManager::Count(std::string_view partId) const {
  auto inv = Bound();
  return inv ? inv->Count(partId) : 0;
}

// Leaves initialized false when the inventory is hidden or no record exists, so the add and press
// methods try again on their next call. A rebuild makes buttons only for parts with a count above
// zero, whereas a button whose part runs out during play stays in the row, disabled.
void InventoryManager::Init() {
  if (!Shown()) {
    if (auto* c = invInterfaceContainer.Get()) c->SetActive(false);
    return;
  }
  auto inv = Bound();
  if (!inv) return;
  initialized = true;
  if (!playerCart)
    if (auto* level = scene().FindComponent<battle::match::LevelManager>(true)) playerCart = level->player;
  buttons.clear();
  if (auto* row = buttonsContainer.Get())
    for (auto& child : row->object().children()) child->Destroy();
  for (const CartPart* part : inv->Held()) CreateInvButton(*part);
}

void InventoryManager::CreateInvButton(const CartPart& part) {
  auto* row = buttonsContainer.Get();
  if (!row || !buttonTemplate) return;
  InvButton& button = buttonTemplate(row->object(), part);
  button.data = &part;
  button.SetAmount(Count(part.id));
  button.interactable = Count(part.id) > 0;
  button.SetSelected(false);
  // The listener holds a Ref to the manager and checks it, so a press that comes after the manager
  // has gone is ignored.
  button.Listen(button.onPointerDown, [self = Ref<InventoryManager>(this)](InvButton& b) {
    if (auto* m = self.Get()) m->OnPartButtonPressed(b, Input::Get().Position());
  });
  buttons[part.id] = Ref<InvButton>(&button);
}

void InventoryManager::AddPartToInv(const std::string& partId, int amount, bool animate) {
  if (!initialized) Init();
  auto inv = Bound();
  // The record changes before a button is made, so a new button starts with the right count. While
  // the inventory is hidden the count still changes and just the button work drops out.
  if (!inv || !inv->Add(partId, amount)) return;
  if (initialized && !buttons.contains(partId))
    if (const CartPart* part = Catalog().Find(partId)) CreateInvButton(*part);
  UpdateButtonAmount(partId, animate);
}

void InventoryManager::UpdateButtonAmount(const std::string& partId, bool animate) {
  auto it = buttons.find(partId);
  InvButton* button = it == buttons.end() ? nullptr : it->second.Get();
  if (!button) return;
  const int count = Count(partId);
  // The button is enabled or disabled at once, even when the number itself waits for the punch to
  // finish.
  button->interactable = count > 0;
  if (!animate) {
    button->SetAmount(count);
    return;
  }
  auto& tweens = engine::tween::Tweens::Of(scene());
  tweens.Kill(button->object());
  auto* rect = button->object().Get<engine::ui::Rect>();
  if (!rect) {
    button->SetAmount(count);
    return;
  }
  // A killed punch may have left the zoom partway, so it goes back to 1 before the next one starts
  // from it.
  rect->zoom = 1;
  engine::ui::PunchZoom(*rect, 0.8f, 0.3f, {.vibrato = 1, .elasticity = 0.5f})
      .OnComplete([ref = Ref<InvButton>(button), count] {
        if (auto* b = ref.Get()) b->SetAmount(count);
        core::controller::PlaySound("clickPop");
      });
}

void InventoryManager::ConsumeFromInv(const std::string& partId) {
  auto inv = Bound();
  if (inv && inv->Consume(partId)) UpdateButtonAmount(partId, false);
}

std::vector<const CartPart*> InventoryManager::GenerateReward(int amount) {
  return ChestRewards::Generate(Catalog(), amount, Facts(), engine::base::Random::Game());
}

void InventoryManager::AddRewards(const std::vector<const CartPart*>& reward) {
  for (const CartPart* part : reward)
    if (part) AddPartToInv(part->id, 1, false);
}

// Early groups follow at shrinking gaps: 0.375 s, then 0.325 s, then 0.275 s, which puts group 3
// at 1.225 s.
float InventoryManager::GroupDelay(int group) {
  const float c = static_cast<float>(group);
  return c * (0.4f - 0.025f * c) + 0.25f;
}

namespace {
// Equal ids counted, in order of first appearance.
std::vector<std::pair<std::string, int>> Grouped(const std::vector<std::string>& ids) {
  // For example the ids A, B, A become (A, 2), (B, 1). A linear search keeps the order of first
  // appearance, which a map would lose.
  std::vector<std::pair<std::string, int>> groups;
  for (const std::string& id : ids) {
    auto it = std::find_if(groups.begin(), groups.end(), [&id](auto& g) { return g.first == id; });
    if (it == groups.end()) {
      groups.emplace_back(id, 1);
    } else {
      ++it->second;
    }
  }
  return groups;
}
}  // namespace

void InventoryManager::AddPurchased(const std::vector<std::string>& reward) {
  if (!initialized) Init();
  auto inv = Bound();
  if (!inv) return;
  const auto groups = Grouped(reward);
  auto& tweens = engine::tween::Tweens::Of(scene());
  for (size_t c = 0; c < groups.size(); ++c) {
    const auto& [id, n] = groups[c];
    // An unknown id is skipped, and without a built row the count is all there is to update.
    if (!inv->Add(id, n) || !initialized) continue;
    const CartPart* part = Catalog().Find(id);
    if (!buttons.contains(id) && part) CreateInvButton(*part);
    // The button shows the count before the delivery until its punch lands.
    if (auto it = buttons.find(id); it != buttons.end() && it->second) it->second->SetAmount(Count(id) - n);
    // The delayed call only refreshes the button. It must not add again, since the record already
    // holds these parts.
    tweens.DelayedCall(
        *this, GroupDelay(static_cast<int>(c)), [this, id = id] { UpdateButtonAmount(id, true); }, true);
  }
}

void InventoryManager::AddRewards(const std::vector<std::string>& reward, bool animate) {
  if (!animate) {
    for (const std::string& id : reward) AddPartToInv(id, 1, false);
    return;
  }
  const auto groups = Grouped(reward);
  if (!initialized) Init();
  auto& tweens = engine::tween::Tweens::Of(scene());
  for (size_t c = 0; c < groups.size(); ++c) {
    const auto& [id, n] = groups[c];
    // A part not held before gets its button now, disabled and showing x0, so there is something
    // to punch when its group lands.
    if (initialized && !buttons.contains(id))
      if (const CartPart* part = Catalog().Find(id)) CreateInvButton(*part);
    // The record itself changes when the delayed call runs, so until then Count still gives the
    // old number.
    tweens.DelayedCall(
        *this, GroupDelay(static_cast<int>(c)), [this, id = id, n = n] { AddPartToInv(id, n, true); }, true);
  }
}

int InventoryManager::GetMaxAvailPartDBIndex() const {
  return ChestRewards::MaxAvailIndex(Catalog().Size(), Facts());
}

void InventoryManager::Update(float /*dt*/) {
  if (!live_) return;
  auto& input = Input::Get();
  // Taps over the interface are left out, so pressing a button in spawn mode does not also place a
  // part behind it.
  if (isSpawnModeActive && !locked && !isDraggingFromButton && !input.overInterface &&
      input.PressedThisFrame())
    HandleSpawnTap(input.Position());
  if (isDraggingFromButton && selectedData && input.Held()) HandleDrag(input.Position());
  if (isDraggingFromButton && !input.Held()) OnPartButtonReleased(input.Position());
  // Ends the lock set by a tap that placed a part, once the finger is up.
  if (holdLockUntilRelease_ && !input.Held()) {
    holdLockUntilRelease_ = false;
    LockDrawing(false);
  }
}

void InventoryManager::OnPartButtonPressed(InvButton& button, glm::vec2 screen) {
  if (!initialized) Init();
  selectedData = button.data;
  buttonPressPosition = screen;
  isDraggingFromButton = true;
  // Each button sets its own mark when pressed and does not know the others, so the earlier one is
  // cleared here.
  if (auto* previous = pressedButton.Get(); previous && previous != &button) previous->SetSelected(false);
  pressedButton = Ref<InvButton>(&button);
  button.SetSelected(true);
  // The icon's resting offset is kept for ReturnIcon, because HandleDrag moves the icon away from
  // it.
  if (auto* icon = button.icon.Get())
    if (auto* rect = icon->Get<engine::ui::Rect>()) buttonOriginalPosition_ = glm::vec3(rect->offset, 0);
  Log::Info("Button pressed: {}", selectedData ? selectedData->id : "");
}

void InventoryManager::HandleDrag(glm::vec2 screen) {
  // One drag places one part; from here on the Draggable moves the piece.
  if (currentSpawnedPiece) return;
  const float d = glm::distance(screen, buttonPressPosition);
  if (d > kDragStartThreshold && d <= kDragThreshold) {
    // The pull grows from 0 at 12.5 pixels to half the pointer's travel at 50. At 31.25 pixels t
    // is 0.5, so at scale 1 the icon moves 31.25 * 0.5 * 0.5, about 7.8 units. Dividing by the
    // scale turns screen pixels into the rect's own units.
    const float t = (d - kDragStartThreshold) / (kDragThreshold - kDragStartThreshold);
    if (auto* button = pressedButton.Get())
      if (auto* icon = button->icon.Get())
        if (auto* rect = icon->Get<engine::ui::Rect>()) {
          const float scale = rect->scale() > 0 ? rect->scale() : 1;
          rect->offset =
              glm::vec2(buttonOriginalPosition_) + (screen - buttonPressPosition) / scale * t * 0.5f;
        }
    return;
  }
  if (d <= kDragThreshold) return;
  ReturnIcon();
  const glm::vec3 world = WorldAt(screen);
  Piece* piece = SpawnPieceAtPosition(world, kDragSpawnScale, kDragSpawnTime);
  if (!piece) return;
  currentSpawnedPiece = Ref<Piece>(piece);
  if (auto* drag = piece->object().Get<battle::carts::Draggable>())
    drag->BeginDragFromSpawn(glm::vec2(world));
  LockDrawing(true);
  HideInvTutorial();
  Log::Info("Drag-to-spawn: {}", selectedData->id);
}

// A drop of a placed part on or below the row gives it back. A press let go on or below the row without
// placing cancels; let go just above it (within the drag threshold) it arms spawn mode, so the next tap
// on the scene places the part. A drag never does both.
void InventoryManager::OnPartButtonReleased(glm::vec2 screen) {
  if (!isDraggingFromButton) return;
  isDraggingFromButton = false;
  // Has to come before the branches below, since they clear pressedButton and ReturnIcon finds the
  // icon through it.
  ReturnIcon();
  Log::Info("Button released");
  const bool above = AboveRow(screen);
  if (currentSpawnedPiece) {
    if (!above) {
      // Undo reads selectedData to know which part to give back, so it must run before
      // CancelSpawnMode clears it.
      UndoSpawnedPiece();
      CancelSpawnMode();
      Log::Info("Spawn undone: dropped below inventory area");
      return;
    }
    currentSpawnedPiece = {};
    ClearPressed();
    selectedData = nullptr;
    return;
  }
  if (!above) {
    CancelSpawnMode();
    Log::Info("Spawn cancelled: dropped below inventory area");
    return;
  }
  // A short press arms spawn mode only while a unit is left. The selection and the pressed mark
  // stay on for the coming tap, and drawing is locked so that tap leaves no line.
  if (glm::distance(screen, buttonPressPosition) <= kDragThreshold && selectedData &&
      Count(selectedData->id) > 0) {
    isSpawnModeActive = true;
    LockDrawing(true);
    return;
  }
  // Reached when the pointer ended beyond the threshold without a piece having been placed, or
  // when none of the part is left.
  CancelSpawnMode();
  Log::Info("Spawn cancelled: dropped below inventory area");
}

void InventoryManager::HandleSpawnTap(glm::vec2 screen) {
  const glm::vec3 world = WorldAt(screen);
  auto& physics = scene().Service<engine::physics::World2D>();
  // A tap on a draggable piece is taken as aimed at that piece. Spawn mode stays armed, so the
  // player can tap elsewhere.
  if (auto* hit = physics.OverlapPoint(glm::vec2(world));
      hit && hit->object().Get<battle::carts::Draggable>()) {
    Log::Info("Spawn failed: over draggable");
    return;
  }
  // Copied now because CancelSpawnMode clears selectedData. A failed spawn returns early and also
  // leaves spawn mode armed.
  const std::string id = selectedData ? selectedData->id : "";
  if (!SpawnPieceAtPosition(world, kTapSpawnScale, kTapSpawnTime)) return;
  Log::Info("Tap-to-spawn: {}", id);
  CancelSpawnMode();
  // Must follow CancelSpawnMode, which unlocks drawing.
  LockDrawing(true);  // the tap that placed the part draws nothing; freed when the finger lifts
  holdLockUntilRelease_ = true;
  HideInvTutorial();
}

void InventoryManager::CancelSpawnMode() {
  isSpawnModeActive = false;
  selectedData = nullptr;
  LockDrawing(false);
  ClearPressed();
}

Piece* InventoryManager::SpawnPieceAtPosition(glm::vec3 world, float scaleFactor, float seconds) {
  auto inv = Bound();
  auto* cart = PlayerCart();
  // Consume stands last in the condition, so no unit is taken unless a part is selected and there
  // is a record and a cart to use it on.
  if (!selectedData || !inv || !cart || !inv->Consume(selectedData->id)) return nullptr;
  UpdateButtonAmount(selectedData->id, false);
  Piece& piece = PartBuilder::Place(*cart, *selectedData, {glm::vec2(world), 0});
  // Lets a part that was placed earlier be dragged back to the row. The part is captured by value
  // because selectedData is cleared long before such a drop.
  if (auto* drag = piece.object().Get<battle::carts::Draggable>())
    drag->Listen(drag->onDropped, [self = Ref<InventoryManager>(this), part = selectedData](
                                      battle::carts::Draggable& d, glm::vec2 screen) {
      // A drag straight from a button settles its own drop.
      auto* m = self.Get();
      auto* p = d.piece.Get();
      if (m && p && m->currentSpawnedPiece.Get() != p && !m->AboveRow(screen)) m->TakeBack(*p, *part);
    });
  // The piece starts at a fraction of its built scale and grows back to it, slightly overshooting
  // through outBack. The built scale must be read before it is shrunk.
  const glm::vec3 rest = piece.transform().localScale;
  piece.transform().localScale = rest * scaleFactor;
  engine::tween::Scale(piece.transform(), rest, seconds).SetEase(engine::tween::Ease::outBack);
  piece.MarkLink(piece.CheckLink());
  if (auto* fx = spawnParticleEffect.Get()) {
    fx->transform.SetPosition(piece.transform().Position());
    if (auto* ps = fx->Get<engine::render::ParticleSystem>()) ps->Play();
  }
  core::services::Taptic::Light();
  core::controller::PlaySound("newSegment");
  return &piece;
}

void InventoryManager::UndoSpawnedPiece() {
  Piece* piece = currentSpawnedPiece.Get();
  auto* cart = PlayerCart();
  // With any of these missing nothing is given back, so the count cannot rise without a piece
  // leaving the cart.
  if (!piece || piece->object().IsDestroyed() || !selectedData || !cart) return;
  PartBuilder::Remove(*cart, *piece);
  if (auto inv = Bound()) {
    inv->Restore(selectedData->id);
    UpdateButtonAmount(selectedData->id, false);
  }
  currentSpawnedPiece = {};
  Log::Info("Undone spawn of: {}", selectedData->id);
}

// Takes the part as an argument, since by now selectedData may be null or name another part.
void InventoryManager::TakeBack(Piece& piece, const CartPart& part) {
  auto* cart = PlayerCart();
  if (!cart || piece.object().IsDestroyed()) return;
  PartBuilder::Remove(*cart, piece);
  if (auto inv = Bound()) {
    inv->Restore(part.id);
    UpdateButtonAmount(part.id, true);
  }
  Log::Info("Taken back: {}", part.id);
}

std::optional<float> InventoryManager::RowTopPixels() const {
  auto* row = buttonsContainer.Get();
  if (!row) return std::nullopt;
  return row->PixelBox().min.y;
}

// Screen y grows downwards. With the row's top at 900, a release at 850 is above it and one at 900
// is not.
bool InventoryManager::AboveRow(glm::vec2 screen) const {
  auto top = RowTopPixels();
  return !top || screen.y < *top;
}

glm::vec3 InventoryManager::WorldAt(glm::vec2 screen) const {
  auto* camera = engine::render::Camera::Main();
  if (!camera) return glm::vec3(0);
  const glm::vec3 at = camera->transform().Position();
  // Depth along the view direction from the camera to the world origin: a camera at z = -10
  // looking along +z gives 10. Setting z to 0 afterwards keeps the point on the plane where the
  // cart parts are placed.
  const float distance = glm::dot(-at, camera->transform().Forward());
  glm::vec3 world = camera->ScreenToWorld(screen, distance, glm::ivec2(Input::Get().ScreenSize()));
  world.z = 0;
  return world;
}

void InventoryManager::ReturnIcon() {
  if (auto* button = pressedButton.Get())
    if (auto* icon = button->icon.Get())
      if (auto* rect = icon->Get<engine::ui::Rect>()) rect->offset = glm::vec2(buttonOriginalPosition_);
}

// Drops the reference too, so a later ReturnIcon does not move this button's icon.
void InventoryManager::ClearPressed() {
  if (auto* button = pressedButton.Get()) button->SetSelected(false);
  pressedButton = {};
}

void InventoryManager::LockDrawing(bool on) {
  if (auto* draw = scene().FindComponent<battle::drawing::Draw>(true)) draw->SetLocked(on);
}

}  // namespace meta::inventory
