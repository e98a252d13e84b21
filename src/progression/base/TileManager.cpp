/*
 * Builds the base's objects from the cell matrix and turns taps into new decks and rooms. The
 * matrix holds the codes and objMatrix_ the object on each cell, a deck or a slot; a room is held
 * by its deck's BaseTile. Start lays out what is stored; later a tap goes from Update through Tap
 * to BuildTile, which changes the matrix, renews borders and slots, leaves build mode and saves.
 * Bind belongs before Start, which builds from the matrix current at that moment, and
 * SetTileToBuild before ToggleBuildMode(true), which chooses its targets by that tile.
 */
#include "progression/base/TileManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/controller/Flags.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"
#include "progression/maps/GroundRay.h"

namespace progression::base {

using engine::base::Log;
using engine::scene::Object;
using engine::scene::Ref;

namespace {
// Read-outs for test tools, once per run; kept to the end of the process.
void RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;
  if (!watches.empty()) return;
  auto count = [](bool rooms) {
    auto* tiles = TileManager::inst.Get();
    if (!tiles) return 0.0;
    double n = 0;
    // A room's code replaces its deck's, so the deck count takes in rooms as well.
    for (const auto& row : tiles->matrix())
      for (int code : row)
        n += rooms ? BaseGrid::IsRoom(code) : BaseGrid::IsDeck(code) || BaseGrid::IsRoom(code);
    return n;
  };
  watches.push_back(Watch::Number("base.decks", [count] { return count(false); }));
  watches.push_back(Watch::Number("base.rooms", [count] { return count(true); }));
  watches.push_back(
      Watch::Number("base.state", [] { return TileManager::inst ? TileManager::inst->state : -1; }));
  // The rig's ground position and the camera's distance from it, in world units.
  auto eye = []() -> const engine::render::Camera* {
    return TileManager::inst ? TileManager::inst->camera.Get() : nullptr;
  };
  auto rig = [eye](int axis) {
    const auto* c = eye();
    const auto* holder = c ? c->transform().parent() : nullptr;
    return holder ? static_cast<double>(holder->Position()[axis]) : 0.0;
  };
  watches.push_back(Watch::Number("base.rig.x", [rig] { return rig(0); }));
  watches.push_back(Watch::Number("base.rig.z", [rig] { return rig(2); }));
  watches.push_back(Watch::Number("base.zoom", [eye] {
    const auto* c = eye();
    return c ? static_cast<double>(glm::length(c->transform().localPosition)) : 0.0;
  }));
}
}  // namespace

void TileManager::Awake() {
  inst = Ref<TileManager>(this);
  RegisterWatches();
}

BaseGrid::Matrix& TileManager::matrix() {
  // A bound record wins; without one the manager fills its own from the initial layout on first
  // use.
  if (matrix_) return *matrix_;
  if (own_.empty()) own_ = BaseGrid::Initial();
  return own_;
}

void TileManager::Bind(BaseGrid::Matrix& record, int& currBuildingIndex) {
  // Only the addresses are kept: both must outlive this manager's use of them, or be bound anew.
  matrix_ = &record;
  buildingIndex_ = &currBuildingIndex;
}

void TileManager::Start() {
  if (!core::controller::Flags().baseEnabled) {
    SetEnabled(false);
    return;
  }
  scaledTileSize_ = db.tileSize * transform().localScale.x;
  const float n = BaseGrid::kSize - 1;
  // Centres the grid on this object: 32 cells of 2 units span 62 between the outer centres, so
  // cell (0, 0) lies at (-31, 0, 31).
  offset_ = {scaledTileSize_ * n * -0.5f, 0, scaledTileSize_ * n * 0.5f};
  objMatrix_.assign(BaseGrid::kSize, std::vector<Ref<Object>>(BaseGrid::kSize));
  auto& m = matrix();
  for (int z = 0; z < BaseGrid::kSize; ++z)
    for (int x = 0; x < BaseGrid::kSize; ++x)
      if (m[static_cast<size_t>(z)][static_cast<size_t>(x)] > 0)
        SetTile(x, z, m[static_cast<size_t>(z)][static_cast<size_t>(x)]);
  PlaceDecor();
  // The slots are made by PlaceDecor, not by the loop above, so they can be hidden only after it.
  ToggleBuildSlots(0);
  if (inv) inv->SetActive(false);
  UpdateInv();
  if (cancelButton) cancelButton->SetActive(false);
  built_ = true;
}

Object* TileManager::Cell(int x, int z) const {
  // The object matrix is empty until Start fills it, so earlier callers get null instead of an
  // index out of range.
  if (x < 0 || z < 0 || x >= BaseGrid::kSize || z >= BaseGrid::kSize || objMatrix_.empty()) return nullptr;
  return objMatrix_[static_cast<size_t>(z)][static_cast<size_t>(x)].Get();
}

glm::vec3 TileManager::GetPosition(int x, int z) const {
  // z runs backwards: with tiles of 2, the cell at x 17 and z 13 stands at (3, 0, 5) from this
  // object.
  return transform().Position() + offset_ + glm::vec3(x * scaledTileSize_, 0, -z * scaledTileSize_);
}

void TileManager::SetTile(int x, int z, int val) {
  if (!makeBuilding) return;
  auto& code = matrix()[static_cast<size_t>(z)][static_cast<size_t>(x)];
  Object* cell = Cell(x, z);
  // Nothing stands here, or only a slot: a deck comes first, of code 1 when `val` is a room.
  if (!cell || code < 1) {
    const auto deck = db.Find(BaseGrid::IsDeck(val) ? val : 1);
    if (deck.building < 0) return;
    if (cell) cell->Destroy();
    Object& tile = makeBuilding(object(), deck.building, deck.look);
    tile.transform.SetPosition(GetPosition(x, z));
    objMatrix_[static_cast<size_t>(z)][static_cast<size_t>(x)] = Ref<Object>(&tile);
    cell = &tile;
  }
  if (val <= 3) return;
  if (!db.Knows(val)) {
    // A code from another version, or a damaged save: it stays stored, and the room is not built.
    Log::Warning("Base cell ({},{}) holds code {}, which names no building: its room is skipped", x, z, val);
    return;
  }
  auto* baseTile = cell->Get<BaseTile>();
  if (!baseTile) {
    Log::Warning("Cannot place rooms otherwise then on the decks");
    return;
  }
  const auto room = db.Find(val);
  if (room.building < 0) return;
  if (baseTile->building) baseTile->building->Destroy();
  Object& built = makeBuilding(*cell, room.building, room.look);
  built.transform.localPosition = {0, 0, 0};
  baseTile->building = Ref<Object>(&built);
}

void TileManager::PlaceDecor() {
  if (!makePiece) return;
  for (const auto& piece : BaseGrid::Decorate(matrix())) {
    Object& o = makePiece(object(), piece.kind);
    o.transform.SetPosition(GetPosition(piece.x, piece.z));
    o.transform.localRotation = glm::angleAxis(glm::radians(piece.angle), glm::vec3(0, 1, 0));
    // Slots go where Cell finds them, to be shown or replaced; borders are kept only for their
    // removal.
    if (piece.kind == BaseGrid::Piece::Kind::slot)
      objMatrix_[static_cast<size_t>(piece.z)][static_cast<size_t>(piece.x)] = Ref<Object>(&o);
    else
      decor_.emplace_back(&o);
  }
}

void TileManager::Rebuild() {
  for (auto& o : decor_)
    if (o) o->Destroy();
  decor_.clear();
  // The slots are made again beside the grown base; the old ones still stand where no deck went.
  for (int z = 0; z < BaseGrid::kSize; ++z)
    for (int x = 0; x < BaseGrid::kSize; ++x)
      if (BaseGrid::IsSlot(matrix()[static_cast<size_t>(z)][static_cast<size_t>(x)]))
        if (Object* slot = Cell(x, z)) {
          // Without this, PlaceDecor would overwrite the reference and leave the old slot object
          // standing.
          slot->Destroy();
          objMatrix_[static_cast<size_t>(z)][static_cast<size_t>(x)] = {};
        }
  PlaceDecor();
}

// Mode 1 shows the slots, where a deck can go; mode 2 marks the decks that carry no room yet,
// where a room can go.
void TileManager::ToggleBuildSlots(int mode) {
  const auto& m = matrix();
  for (int z = 0; z < BaseGrid::kSize; ++z)
    for (int x = 0; x < BaseGrid::kSize; ++x) {
      Object* cell = Cell(x, z);
      if (!cell) continue;
      const int code = m[static_cast<size_t>(z)][static_cast<size_t>(x)];
      if (BaseGrid::IsSlot(code)) cell->SetActive(mode == 1);
      if (BaseGrid::IsDeck(code))
        if (auto* tile = cell->Get<BaseTile>()) tile->ToggleSlot(mode == 2);
    }
}

// With the current index 2 and 3 looks, entry 5 becomes code 8; a deck's code passes unchanged.
void TileManager::SetTileToBuild(int val) {
  tileToBuild = BaseGrid::TileToBuild(val, currBuildingIndex(), db.skinsAmount);
}

void TileManager::ToggleBuildMode(bool buildMode) {
  int mode = 0;
  if (buildMode) {
    state = 1;
    ToggleInventory(false);
    mode = BaseGrid::IsDeck(tileToBuild) ? 1 : 2;
    ToggleBuildSlots(mode);
    Slide(cancelButton, true);
  } else {
    state = 0;
    ToggleBuildSlots(0);
    Slide(cancelButton, false);
    Slide(buildButton, true);
    // CanBuild refuses zero, so no tile stays chosen after build mode.
    tileToBuild = 0;
  }
  Log::Info("Tiles mode {}, tileToBuild: {}", mode, tileToBuild);
}

void TileManager::ToggleInventory(bool visible) {
  Slide(inv, visible);
  if (visible && buildButton) buildButton->SetActive(false);
}

void TileManager::Slide(const Ref<Object>& panel, bool visible) {
  if (!panel) return;
  auto* rect = panel->Get<engine::ui::Rect>();
  // Ends the panel's earlier slide, so that two do not write offset.y at once.
  engine::tween::Tweens::Of(scene()).Kill(*panel);
  if (!rect) {
    panel->SetActive(visible);
    return;
  }
  const float height = rect->size.y;
  if (visible) {
    // An offset equal to the height is the closed place and 0 the open one: a panel 300 high
    // slides from 300 to 0. It is set before the panel becomes active, so the panel does not
    // appear in the open place first.
    rect->offset.y = height;
    panel->SetActive(true);
    engine::tween::To<float>(
        *panel, [rect] { return rect->offset.y; }, [rect](float y) { rect->offset.y = y; }, 0, 0.5f)
        .SetEase(engine::tween::Ease::outBack);
    return;
  }
  engine::tween::To<float>(
      *panel, [rect] { return rect->offset.y; }, [rect](float y) { rect->offset.y = y; }, height, 0.5f)
      .SetEase(engine::tween::Ease::inBack)
      .OnComplete([p = panel] {
        // Hidden only once the slide has finished; the panel may be gone by then, hence the check.
        if (p) p->SetActive(false);
      });
}

std::pair<int, int> TileManager::ClickToMatrixPos(glm::vec2 screenPx) const {
  glm::vec3 hit{0};
  if (const auto* cam = camera.Get()) {
    const auto ray = maps::GroundRay::Through(*cam, screenPx, engine::input::Input::Get().ScreenSize());
    if (auto at = ray.HitInFront(transform().Position().y + floorLevel)) hit = *at;
  }
  const glm::vec3 base = transform().Position() + offset_;
  // Undoes GetPosition: with tiles of 2, a hit at x 3, z 5 from this object is (34, -26) from cell
  // (0, 0), which gives x 17, z 13.
  return BaseGrid::CellOf(hit.x - base.x, hit.z - base.z, scaledTileSize_);
}

bool TileManager::BuildTile(int x, int z, int val) {
  // x and z must lie inside the grid, as this indexes without a check; Tap sees to that.
  auto& code = matrix()[static_cast<size_t>(z)][static_cast<size_t>(x)];
  // A refusal changes nothing and leaves build mode on for another tap.
  if (!BaseGrid::CanBuild(code, val)) return false;
  if (BaseGrid::IsSlot(code))
    if (Object* slot = Cell(x, z)) {
      slot->Destroy();
      objMatrix_[static_cast<size_t>(z)][static_cast<size_t>(x)] = {};
    }
  Log::Info("Build <{}> at {},{}, matrix: {}", val, x, z, code);
  SetTile(x, z, val);
  code = val;
  // Comes after the new code is stored, since Decorate reads the matrix, and before build mode
  // ends, since that hides the slots made here.
  Rebuild();
  ToggleBuildMode(false);
  // Only a room moves the inventory on to the next building; decks leave the index alone.
  if (val > 3) {
    if (buildingIndex_)
      ++*buildingIndex_;
    else
      ++ownIndex_;
  }
  UpdateInv();
  if (buildEffect) {
    buildEffect->transform.SetPosition(GetPosition(x, z));
    buildEffect->SetActive(true);
    buildEffect->transform.localScale = glm::vec3(0.2f);
    engine::tween::Scale(buildEffect->transform, 1.0f, 0.4f)
        .SetEase(engine::tween::Ease::outBack)
        .OnComplete([e = buildEffect] {
          if (e) e->SetActive(false);
        });
  }
  // Runs last, when the matrix and the index both hold the new state.
  if (save) save();
  return true;
}

void TileManager::UpdateInv() {
  const int index = currBuildingIndex();
  // Entry 0 is the deck, so with 5 buildings the indices 1 to 4 offer rooms and 5 means all are
  // built.
  const bool more = index < static_cast<int>(db.buildings.size());
  if (invCaption) {
    // A name without a text of its own shows as it stands.
    const std::string name =
        more ? db.buildings[static_cast<size_t>(index)].name : "No more buildings to build";
    const std::string key = more ? db.buildings[static_cast<size_t>(index)].TextKey() : "base.allBuilt";
    auto& texts = engine::ui::Localization::Get();
    const bool known = texts.Has(key);
    invCaption->key = known ? key : "";
    invCaption->text = known ? texts.Text(key) : name;
  }
  for (size_t i = 0; i < invButtons.size() && i < 3; ++i) {
    auto& entry = invButtons[i];
    if (entry.root) entry.root->SetActive(more);
    if (!more) continue;
    const auto& b = db.buildings[static_cast<size_t>(index)];
    if (entry.icon && i < b.looks.size()) entry.icon->texture = b.looks[i].icon;
    if (entry.price) entry.price->text = std::to_string(b.price);
  }
}

void TileManager::Tap(glm::vec2 screenPx) {
  const auto [x, z] = ClickToMatrixPos(screenPx);
  // A tap beside the grid can give -1 or 32, which must not index the matrix.
  if (x < 0 || z < 0 || x >= BaseGrid::kSize || z >= BaseGrid::kSize) {
    Log::Info("Click position ({},{}) is outside the bounds of the matrix.", x, z);
    return;
  }
  if (state == 1) BuildTile(x, z, tileToBuild);
  Log::Info("Matrix at XZ ({},{}): {}", x, z, matrix()[static_cast<size_t>(z)][static_cast<size_t>(x)]);
}

void TileManager::Update(float) {
  const auto& in = engine::input::Input::Get();
  // Taps count only while the base is on screen: its camera is on then.
  const bool shown = camera && camera->object().ActiveInHierarchy();
  // A press on the interface must not also build on the ground behind it.
  if (built_ && shown && in.PressedThisFrame() && !in.overInterface) Tap(in.PressPosition());
}

}  // namespace progression::base
