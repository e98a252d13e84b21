/*
 * Builds two pieces of battle UI and wires them to the components that run them: a rewarded part
 * offer on the drawing layer and an emoji bubble over the fight. The offer is split in two: a card
 * component on a slot, and a runner on a scene object of its own, which gets the card, a check for
 * a ready video and a way to put a part on a cart. What the card must keep clear of is gathered
 * while it is built, so the drawing layer has to be filled first.
 */
#include "scenes/PowerUps.h"

#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "battle/drawing/Draw.h"
#include "battle/weapons/EmojiBubble.h"
#include "battle/weapons/PowerUpCard.h"
#include "battle/weapons/RewardedPowerUp.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/inventory/PartBuilder.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
using engine::scene::Object;

constexpr glm::vec2 kCardSize{190, 240};

// A violet card with the offered part above a video mark, as the rewarded offers look everywhere.
battle::weapons::PowerUpCard& BuildCard(Object& layer) {
  Object& slot = Place(layer, "PowerUpCardSlot", {0, 0}, kCardSize);
  slot.Get<engine::ui::Rect>()->pivot = {0.5f, 0.5f};  // the card follows its point by its centre
  // The button has no text of its own: the art and the video mark are its children, so they show
  // and hide with it.
  auto& button = kit::Button(slot, "PowerUpCard", "", kit::Style::video, {}, {kCardSize, 40, {}});
  Object& card = button.object();
  card.Get<engine::ui::Rect>()->At({0.5f, 0.5f}, kCardSize);
  auto& art = Picture(Place(card, "Art", {0.5f, 0}, {140, 140}, {0, 16}), "icons/parts/Cannon.svg");
  Object& video = Place(card, "Video", {0.5f, 1}, {170, 66}, {0, -20});
  Picture(Place(video, "Icon", {0, 0.5f}, {58, 58}, {4, 0}), "icons/video.svg");
  auto& free =
      Keyed(Place(video, "Text", {1, 0.5f}, {104, 60}).Add<engine::ui::Label>("FREE", 44), "powerUps.free");
  free.color = kit::palette::white;
  free.outlineWidth = 6;
  free.outlineColor = kit::palette::outline;
  free.shrinkToFit = true;
  free.minFontSize = 26;
  card.SetActive(false);
  // The component sits on the slot, which stays on, so switching off the card inside it leaves the
  // component running.
  auto& component = slot.Add<battle::weapons::PowerUpCard>();
  component.card = card;
  component.cardArt = art;
  component.isHidden = true;
  return component;
}

}  // namespace

void BuildPowerUpCard(engine::scene::Scene& scene, core::ui::UIManager& ui) {
  // Without a drawing layer neither the card nor its runner is made.
  Object* layer = ui.layers.draw.Get();
  if (!layer) return;
  auto& card = BuildCard(*layer);
  // The card is 240 high and hangs by its centre, so this is 150 up: half the height, plus a gap
  // of 30 below the lower edge.
  card.lift = {0, -(kCardSize.y / 2 + 30)};  // above the place of the part it offers, not over it
  // Children are listed once, here: one added to a column later is not kept clear of. The quest
  // widget goes into CentreColumn, so it counts only if it was built before.
  for (const char* column : {"SideColumn", "CentreColumn", "LeftColumn"})
    if (Object* c = layer->Find(column))
      for (const auto& child : c->children())
        if (auto* rect = child->Get<engine::ui::Rect>()) card.keepClearOf.emplace_back(rect);
  for (const char* box : {"EnemyThumb", "EnemyPreview", "InventoryPanel", "InkPots"})
    if (Object* o = layer->Find(box))
      if (auto* rect = o->Get<engine::ui::Rect>()) card.keepClearOf.emplace_back(rect);
  if (Object* keys = ui.object().FindDeep("ChestroomKeys"))  // over the drawing, on the canvas
    if (auto* rect = keys->Get<engine::ui::Rect>()) card.keepClearOf.emplace_back(rect);
  auto& rewarded = scene.Create("RewardedPowerUp").Add<battle::weapons::RewardedPowerUp>();
  rewarded.powerUpCardObj = card;
  ui.draw.rvButtons.emplace_back(&card.object());
  rewarded.videoAvailable = [] { return core::services::OrvanePellix::IsRewardedVideoAvailable(false); };
  // Returns null when the catalogue has no part with this id, so the caller must be ready for no
  // piece at all.
  rewarded.placePart = [](battle::carts::Cart& cart, const std::string& id,
                          glm::vec3 at) -> battle::carts::Piece* {
    const auto* part = meta::inventory::CartPartCatalog::Packaged().Find(id);
    if (!part) return nullptr;
    return &meta::inventory::PartBuilder::Place(cart, *part, at);
  };
}

void BuildEmojiBubble(core::ui::UIManager& ui, core::controller::GameController& gc) {
  Object& canvas = ui.object();
  Object& layer = kit::Screen(canvas, "EmojiLayer");
  // Sibling order decides what covers what. With the fight at index 3 the bubble's layer goes to
  // 4, and the screens after it stay on top.
  if (Object* fight = ui.layers.gameplay.Get()) layer.SetSiblingIndex(fight->SiblingIndex() + 1);
  Object& bubble = Place(layer, "EmojiBubble", {0, 0}, {220, 200});
  auto& back = bubble.Add<engine::ui::Image>();
  back.color = kit::palette::white;
  back.cornerRadius = 90;
  back.outlineWidth = 8;
  back.outlineColor = kit::palette::outline;
  // Taps pass through the bubble to what lies under it.
  back.raycastTarget = false;
  auto& face = Place(bubble, "Emoji", {0.5f, 0.5f}, {170, 160}).Add<engine::ui::Label>("", 120);
  face.shrinkToFit = true;
  auto& component = bubble.Add<battle::weapons::EmojiBubble>();
  component.emoji = face;
  bubble.SetActive(false);
  gc.emojiBubble = bubble;
}

}  // namespace scenes
