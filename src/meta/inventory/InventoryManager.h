#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/controller/RoundHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "meta/inventory/CartPart.h"
#include "meta/inventory/ChestRewards.h"
#include "meta/inventory/InvButton.h"
#include "meta/inventory/Inventory.h"

namespace battle::carts {
class Cart;
class Piece;
}  // namespace battle::carts

namespace meta::inventory {

// The owner of the held cart parts on the game scene: one button per part held on the drawing screen,
// a tap or drag from a button onto the cart to place a part (and a drop back on the row to undo), and
// the random rewards of chests. Counts always go to the save record, shown or not; the next save of the
// game controller writes them. One per scene, reached through Inst().
class InventoryManager : public engine::scene::Comp<InventoryManager>,
                         public core::controller::InventoryHooks {
 public:
  static constexpr float kDragThreshold = 50;          // screen pixels from the press that place a part
  static constexpr float kDragStartThreshold = 12.5f;  // screen pixels before the icon follows
  static constexpr float kDragSpawnScale = 0.1f, kDragSpawnTime = 0.4f;
  static constexpr float kTapSpawnScale = 0.5f, kTapSpawnTime = 0.3f;

  InventoryManager();
  InventoryManager(const InventoryManager&) = delete;
  ~InventoryManager() override;

  static InventoryManager* Inst();
  // The inventory is on and the player has reached the first chest.
  static bool showInv();
  static bool showNew();

  // Set by the scene or a test. The catalogue defaults to the packaged one, the counts to the live
  // controller's record, the cart to the level manager's player.
  const CartPartCatalog* catalog = nullptr;
  std::map<std::string, int>* counts = nullptr;
  engine::scene::Ref<battle::carts::Cart> playerCart;
  engine::scene::Ref<engine::scene::Object> invInterfaceContainer;  // hidden while not shown
  engine::scene::Ref<engine::ui::Rect> buttonsContainer;            // its top edge is the undo line
  std::function<InvButton&(engine::scene::Object& row, const CartPart& part)> buttonTemplate;
  engine::scene::Ref<engine::scene::Object> spawnParticleEffect;  // carries a ParticleSystem

  // State, readable for tests and read-outs.
  const CartPart* selectedData = nullptr;
  bool isSpawnModeActive = false;
  bool locked = false;  // taps on the scene place nothing
  bool initialized = false;
  bool isDraggingFromButton = false;
  glm::vec2 buttonPressPosition{0};
  engine::scene::Ref<battle::carts::Piece> currentSpawnedPiece;
  engine::scene::Ref<InvButton> pressedButton;
  std::map<std::string, engine::scene::Ref<InvButton>> buttons;

  void Awake() override;
  void Update(float dt) override;

  // Binds the record and rebuilds the buttons; hides the interface when the inventory is not shown.
  void Init() override;
  // Adds to the record always; an id outside the catalogue is logged and changes nothing.
  void AddPartToInv(const std::string& partId, int amount, bool animate);
  void ConsumeFromInv(const std::string& partId);
  std::vector<const CartPart*> GenerateReward(int amount);
  void AddRewards(const std::vector<const CartPart*>& reward);
  // Equal ids are grouped; animated groups land one after another (0.25 s, 0.625 s, 0.95 s ...).
  void AddRewards(const std::vector<std::string>& reward, bool animate);
  // A paid delivery: counted into the record at once, so the save that follows holds every part, then
  // shown landing on the buttons as an animated add shows it.
  void AddPurchased(const std::vector<std::string>& reward);
  int GetMaxAvailPartDBIndex() const;
  static bool IsChestLevel(int level) { return level % 10 == 0; }
  int Count(std::string_view partId) const;
  // Parts placed from the inventory on the player's cart this round.
  int PlacedCount() const;

  void OnPartButtonPressed(InvButton& button, glm::vec2 screen);
  void OnPartButtonReleased(glm::vec2 screen);
  void UndoSpawnedPiece();
  // A placed part dropped back on the row: off the cart and one more held.
  void TakeBack(battle::carts::Piece& piece, const CartPart& part);
  void CancelSpawnMode();
  // Places the selected part at a world point, growing from `scaleFactor` of its size; null when none is
  // held or there is no cart.
  battle::carts::Piece* SpawnPieceAtPosition(glm::vec3 world, float scaleFactor, float seconds);
  // The screen height in pixels (from the top) of the row's top edge; nullopt without a row.
  std::optional<float> RowTopPixels() const;
  bool AboveRow(glm::vec2 screen) const;  // strictly above the row's top edge; true without a row
  static float GroupDelay(int group);     // seconds

 private:
  const CartPartCatalog& Catalog() const;
  std::map<std::string, int>* Counts() const;
  bool Shown() const;
  std::optional<Inventory> Bound() const;
  battle::carts::Cart* PlayerCart() const;
  void CreateInvButton(const CartPart& part);
  void UpdateButtonAmount(const std::string& partId, bool animate);
  void HandleDrag(glm::vec2 screen);
  void HandleSpawnTap(glm::vec2 screen);
  void ReturnIcon();
  void ClearPressed();
  void LockDrawing(bool on);
  glm::vec3 WorldAt(glm::vec2 screen) const;

  bool live_ = false;
  bool holdLockUntilRelease_ = false;
  glm::vec3 buttonOriginalPosition_{0};
};

}  // namespace meta::inventory
