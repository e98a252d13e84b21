#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/base/BaseGrid.h"
#include "progression/base/BuildingsDatabase.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace progression::base {

// On every deck tile: the marker shown where a room may go, and the room standing on it.
class BaseTile : public engine::scene::Comp<BaseTile> {
 public:
  engine::scene::Ref<engine::scene::Object> slot, building;
  void ToggleSlot(bool visible) {
    if (slot) slot->SetActive(visible);
  }
};

// An entry of the build inventory.
struct BaseBuildButton {
  engine::scene::Ref<engine::scene::Object> root;
  engine::scene::Ref<engine::ui::Image> icon;
  engine::scene::Ref<engine::ui::Label> price;
};

// Turns the base grid (shared with the save record) into decks, rooms and borders, turns taps into cells
// and builds what the player picked from the build inventory. No currency is taken: prices are shown only.
class TileManager : public engine::scene::Comp<TileManager> {
 public:
  static inline engine::scene::Ref<TileManager> inst;  // the loaded scene's

  BuildingsDatabase db;
  // Makes a deck (building 0, with a BaseTile) or a room of a look, and a border or slot piece; set by the
  // scene.
  std::function<engine::scene::Object&(engine::scene::Object& parent, int building, int look)> makeBuilding;
  std::function<engine::scene::Object&(engine::scene::Object& parent, BaseGrid::Piece::Kind kind)> makePiece;
  std::function<void()> save;  // after a build

  engine::scene::Ref<engine::render::Camera> camera;  // the base camera: taps go through it
  float floorLevel = 0;                               // the tap plane over the manager, world units
  engine::scene::Ref<engine::scene::Object> buildButton, cancelButton, inv, buildEffect;
  engine::scene::Ref<engine::ui::Label> invCaption;
  std::vector<BaseBuildButton> invButtons;

  int tileToBuild = 0;
  int state = 0;  // 0 view, 1 build

  // The grid: the record's once bound, else a grid of this manager's own.
  BaseGrid::Matrix& matrix();
  void Bind(BaseGrid::Matrix& record, int& currBuildingIndex);

  int currBuildingIndex() const { return buildingIndex_ ? *buildingIndex_ : ownIndex_; }
  void SetTileToBuild(int val);
  void ToggleBuildMode(bool buildMode);
  void ToggleInventory(bool visible);
  // The cell under window pixels; a ray that misses the tap plane counts as a tap on the world origin.
  std::pair<int, int> ClickToMatrixPos(glm::vec2 screenPx) const;
  glm::vec3 GetPosition(int x, int z) const;
  bool BuildTile(int x, int z, int val);
  void SetTile(int x, int z, int val);
  void Rebuild();
  void UpdateInv();
  void ToggleBuildSlots(int mode);
  // The tap handling of one press at window pixels.
  void Tap(glm::vec2 screenPx);

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  engine::scene::Object* Cell(int x, int z) const;
  void PlaceDecor();
  void Slide(const engine::scene::Ref<engine::scene::Object>& panel, bool visible);

  BaseGrid::Matrix own_;
  BaseGrid::Matrix* matrix_ = nullptr;
  int* buildingIndex_ = nullptr;
  int ownIndex_ = 1;
  float scaledTileSize_ = 2;
  glm::vec3 offset_{0};
  std::vector<std::vector<engine::scene::Ref<engine::scene::Object>>> objMatrix_;
  std::vector<engine::scene::Ref<engine::scene::Object>> decor_;
  bool built_ = false;
};

}  // namespace progression::base
