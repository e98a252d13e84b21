#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace meta::inventory {

struct CartPart;

// The reward tile of a cart part, shown by chests and bundles. The scene builds its tree
// (scenes/InventoryRow.h: BuildRewardItem).
class RewardItem : public engine::scene::Comp<RewardItem> {
 public:
  std::vector<engine::scene::Ref<engine::scene::Object>> rarityPS;  // one glow per rarity grade
  engine::scene::Ref<engine::ui::Image> icon;
  engine::scene::Ref<engine::ui::Label> text;  // the part's name
  engine::scene::Ref<engine::scene::Object> newBadge;
  engine::scene::Ref<engine::ui::Label> nameText, amountText;

  // Shows the part: its icon and name (in the current language), and the glow of grade rarity - 1 rounded
  // half to even.
  void Init(const CartPart& part);
  void SetNew(bool isNew);
  const CartPart* partData() const { return part_; }
  static int RarityGrade(float rarity);

 private:
  const CartPart* part_ = nullptr;
};

}  // namespace meta::inventory
