#pragma once
#include <vector>

namespace engine::scene {
class Object;
class Scene;
}  // namespace engine::scene
namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}
namespace meta::inventory {
struct CartPart;
class InventoryManager;
class RewardItem;
}  // namespace meta::inventory

namespace scenes {

// The cart-part inventory on the drawing screen: its manager, bound to the controller's SDK hook, and
// the row of part buttons that the shell shows once the drawing can fight; the win-streak chest (built with
// the shell, before this) draws, pays and shows its parts through it.
meta::inventory::InventoryManager& BuildInventory(engine::scene::Scene& scene,
                                                  core::controller::GameController& gc,
                                                  core::ui::UIManager& ui);

// A reward tile of a cart part (icon, name, rarity glow, "NEW" badge, a hidden count) for chests and
// bundles: 240 × 300 design units, laid out by its parent.
meta::inventory::RewardItem& BuildRewardItem(engine::scene::Object& parent,
                                             const meta::inventory::CartPart& part);

}  // namespace scenes
