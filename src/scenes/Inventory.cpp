/*
 * Builds the parts tray of the drawing screen and the reward tiles, and wires both to the
 * inventory manager. BuildInventory creates the manager and binds it to the controller's hook
 * before it lays out the tray, then hands it the panel, the row, a button factory and a burst
 * effect. BindChests gives the streak chest callbacks that draw, pay and show parts through the
 * same manager. Callbacks that use the manager hold it as a Ref and test it first. The chest must
 * already be in the scene when this runs, or it is left unbound.
 */
#include "scenes/Inventory.h"
#include "core/ui/ScreenParts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/GameController.h"
#include "core/ui/FitRow.h"
#include "core/ui/StandsInFor.h"
#include "core/ui/UIManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Stack.h"
#include "engine/ui/kit/Kit.h"
#include "meta/inventory/CartPart.h"
#include "meta/inventory/HeldLook.h"
#include "meta/inventory/InvButton.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/RewardItem.h"
#include "meta/inventory/StandOnPots.h"
#include "progression/panels/StreakChestBooster.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::ui::FitRow;
using core::ui::StandsInFor;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using meta::inventory::CartPart;
using meta::inventory::HeldLook;
using meta::inventory::InvButton;
using meta::inventory::kOverOnePot;
using meta::inventory::kTrayHeight;
using meta::inventory::StandOnPots;

// Also the base of the selection ring, which BuildPartButton makes 24 larger: 194 × 194, so it
// stands out by 12 on each side.
constexpr glm::vec2 kButtonSize{170, 170};
// The glow behind a reward tile by rarity grade: common, rare, epic, legendary.
constexpr Color kRarityGlow[] = {pal::go, pal::ink, pal::video, pal::coin};

// Builds the button's layers first and then gives InvButton Refs to the ones that change. The
// count starts at "x0" and the ring hidden. The manager gets here through buttonTemplate.
InvButton& BuildPartButton(Object& row, const CartPart& part) {
  Object& o = row.CreateChild("Part_" + part.id);
  o.Add<Rect>().size = kButtonSize;
  auto& face = Backing(o, pal::paper, 36, 6);
  face.raycastTarget = true;  // the button takes its presses on its face
  face.edgeDepth = 12;
  Object& mark = Place(o, "Selected", {0.5f, 0.5f}, kButtonSize + glm::vec2(24));
  // The fill is fully clear, so the face shows inside the outline; with raycasts off, a press on
  // the ring is left to the face.
  auto& ring = Backing(mark, Color{0, 0, 0, 0}, 46, 10);
  ring.outlineColor = pal::go;
  ring.raycastTarget = false;
  mark.SetActive(false);
  Object& icon = Place(o, "Icon", {0.5f, 0.5f}, {128, 128}, {0, -8});
  auto& picture = Picture(icon, part.icon);
  // The count on a tag across the button's lower right corner, standing on the icon like a badge.
  Object& tag = Place(o, "AmountTag", {1, 1}, {96, 56}, {14, 14});
  tag.Get<Rect>()->overlay = true;
  Backing(tag, pal::night, 28, 4);
  Label& amount = Caption(tag, "Amount", "x0", 40, {0.5f, 0.5f}, {88, 50});
  auto& button = o.Add<InvButton>();
  button.icon = Ref<Object>(&icon);
  button.selected = Ref<Object>(&mark);
  button.amountText = Ref<Label>(&amount);
  auto& look = o.Add<HeldLook>();
  look.button = Ref<InvButton>(&button);
  look.face = Ref<Image>(&face);
  look.icon = Ref<Image>(&picture);
  return button;
}

// The win-streak chest draws and pays its parts here and shows them as reward tiles.
void BindChests(engine::scene::Scene& scene, meta::inventory::InventoryManager& manager) {
  auto* chest = scene.FindComponent<progression::panels::StreakChestBooster>(true);
  if (!chest) return;
  const Ref<meta::inventory::InventoryManager> inv(&manager);
  // Parts go to the chest as ids, not pointers, in the form that addRewards takes back. With the
  // manager gone the list is empty.
  chest->generateReward = [inv](int count) {
    std::vector<std::string> ids;
    if (auto* m = inv.Get())
      for (const CartPart* part : m->GenerateReward(count)) ids.push_back(part->id);
    return ids;
  };
  chest->addRewards = [inv](const std::vector<std::string>& ids) {
    if (auto* m = inv.Get()) m->AddRewards(ids, true);
  };
  // Every tile of the same part as the first is marked new.
  chest->makeReward = [inv, firstId = std::make_shared<std::string>()](Object& box,
                                                                       const std::string& id) -> Object* {
    // The part comes from the packaged catalogue and the manager is only tested, so a missing
    // manager and an unknown id both give null and build no tile.
    auto* m = inv.Get();
    const CartPart* part = m ? meta::inventory::CartPartCatalog::Packaged().Find(id) : nullptr;
    if (!part) return nullptr;
    // An empty box means a new showing, so its first id replaces the last one: with ids a, b, a
    // the first and third tiles match. The string sits behind a shared pointer because the
    // lambda's call is const and copies of the callback must share one value.
    if (box.children().empty()) *firstId = id;
    auto& tile = BuildRewardItem(box, *part);
    tile.SetNew(id == *firstId && meta::inventory::InventoryManager::showNew());
    return &tile.object();
  };
  chest->showNew = [] { return meta::inventory::InventoryManager::showNew(); };
}

}  // namespace

meta::inventory::InventoryManager& BuildInventory(engine::scene::Scene& scene,
                                                  core::controller::GameController& gc,
                                                  core::ui::UIManager& ui) {
  auto& manager = scene.Create("InventoryManager").Add<meta::inventory::InventoryManager>();
  gc.hooks.inventory.Bind(manager);
  Object* drawLayer = ui.layers.draw.Get();
  if (!drawLayer) return manager;
  // The tray stands on the ink pots, its title row inside its top edge and the parts under it.
  Object& panel = Place(*drawLayer, "InventoryPanel", {0.5f, 1}, {1040, kTrayHeight}, {0, -kOverOnePot});
  auto& tray = Backing(panel, pal::night, 48, 0);
  tray.raycastTarget = true;  // a stroke must not start on the tray
  tray.color.a = 0.55f;
  auto& stand = panel.Add<StandOnPots>();
  stand.tray = Ref<Rect>(panel.Get<Rect>());
  // The second ink pot may be absent; the stand then gets an empty Ref.
  stand.upperPot = Ref<Object>(ui.draw.inkPots[1] ? &ui.draw.inkPots[1]->object() : nullptr);
  Label& title = Keyed(Caption(panel, "Title", "PARTS", 40, {0, 0}, {200, 52}, {36, 4}), "inventory.parts");
  Object& buttons = Place(panel, "Buttons", {0.5f, 1}, {1000, 136}, {0, -8});
  auto& row = buttons.Add<engine::ui::Row>();
  row.spacing = 12;
  row.along = engine::ui::Align::center;
  // The limit equals the height of the row, so the two must change together: the buttons are built
  // at 170, more than the row's 136.
  buttons.Add<FitRow>().most = 136;
  panel.SetActive(false);
  ui.draw.invPanel = Ref<Object>(&panel);
  // The tutorial is given this same function below, so the shell and the lesson agree on whether
  // the inventory shows.
  ui.inventoryShown = [] { return meta::inventory::InventoryManager::showInv(); };
  // The first lesson of the row stands in for its title while the row shows; placing a part completes it.
  Object& hint = Place(panel, "InventoryHint", {0.5f, 0}, {960, 52}, {0, 4});
  Caption(hint, "Text", "DRAG A PART ONTO YOUR CART", 42, {0.5f, 0.5f}, {960, 52}).key = "inventory.hint";
  hint.Add<StandsInFor>().other = Ref<Object>(&title.object());
  hint.SetActive(false);
  // The tutorial manager must be set by now for the lesson to be registered; without it the hint
  // stays hidden.
  if (auto* tutorial = gc.tutorialManager.Get()) {
    tutorial->lessons.push_back({.lessonID = core::ui::Tutorial::kInventoryLesson,
                                 .objects = {Ref<Object>(&hint)},
                                 .completeAfter = core::ui::Lesson::CompleteAfter::hide});
    tutorial->inventoryShown = ui.inventoryShown;
  }

  Object& burst = scene.Create("InventorySpawnBurst");
  auto& ps = burst.Add<engine::render::ParticleSystem>();
  ps.settings.burst = 16;
  ps.settings.loop = false;
  ps.settings.startColor = {1, 0.77f, 0.15f, 1};  // coin gold
  ps.settings.size = {0.2f, 0.35f};

  // The manager learns the layout only through these members, and the factory keeps the look of a
  // button out of it.
  manager.invInterfaceContainer = Ref<Object>(&panel);
  manager.buttonsContainer = Ref<Rect>(buttons.Get<Rect>());
  manager.buttonTemplate = [](Object& parent, const CartPart& part) -> InvButton& {
    return BuildPartButton(parent, part);
  };
  manager.spawnParticleEffect = Ref<Object>(&burst);
  BindChests(scene, manager);
  return manager;
}

// Lays out the glows before the card, so that they lie behind it, then the name and the badge. The
// badge is off until someone calls SetNew, as BindChests does after building a tile.
meta::inventory::RewardItem& BuildRewardItem(Object& parent, const CartPart& part) {
  Object& o = parent.CreateChild("Reward_" + part.id);
  o.Add<Rect>().size = {240, 300};
  auto& tile = o.Add<meta::inventory::RewardItem>();
  // A glow's place in rarityPS is its grade, so the order must stay that of kRarityGlow. At 236
  // across with a radius of 118 each glow is a circle, showing 23 past the 190 card on the left
  // and right.
  for (size_t i = 0; i < std::size(kRarityGlow); ++i) {
    Object& glow = Place(o, "Rarity" + std::to_string(i), {0.5f, 0.4f}, {236, 236});
    auto& g = Backing(glow, kRarityGlow[i], 118, 0);
    g.color.a = 0.45f;
    g.raycastTarget = false;
    tile.rarityPS.emplace_back(&glow);
  }
  Object& card = Place(o, "Card", {0.5f, 0.4f}, {190, 190});
  auto& face = Backing(card, pal::paper, 40, 6);
  face.raycastTarget = true;  // the reward tile is pressed on its card
  face.edgeDepth = 12;
  tile.icon = Ref<Image>(&Picture(Place(card, "Icon", {0.5f, 0.5f}, {146, 146}), part.icon));
  tile.text = Ref<Label>(&Caption(o, "Name", part.name, 42, {0.5f, 1}, {240, 64}));
  Object& badge = Place(o, "New", {1, 0}, {120, 60}, {0, 10});
  Backing(badge, pal::enemy, 30, 5);
  Keyed(Caption(badge, "Text", "NEW", 38, {0.5f, 0.5f}, {100, 50}), "inventory.new");
  badge.SetActive(false);
  tile.newBadge = Ref<Object>(&badge);
  // A bundle's count of the part, on the card's corner; hidden until a bundle shows it.
  tile.amountText = Ref<Label>(&Caption(card, "Count", "", 50, {1, 0}, {90, 60}, {-4, 4}));
  // Init comes last, when the tile's Refs are all set.
  tile.Init(part);
  return tile;
}

}  // namespace scenes
