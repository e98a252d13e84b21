/*
 * Fills a reward tile from a catalogue part; references that are not set are skipped.
 */
#include "meta/inventory/RewardItem.h"

#include <cmath>

#include "meta/inventory/CartPart.h"

namespace meta::inventory {

// A rarity of 2.5 gives 1.5 and so grade 2; 3.5 gives 2.5 and grade 2 as well.
int RewardItem::RarityGrade(float rarity) { return static_cast<int>(std::nearbyint(rarity - 1)); }

void RewardItem::Init(const CartPart& part) {
  part_ = &part;
  if (auto* i = icon.Get()) i->texture = part.icon;
  if (auto* t = text.Get()) {
    t->text = part.name;
    t->key = part.TextKey();  // followed in the current language
  }
  const int grade = RarityGrade(part.rarity);
  // A grade outside the list leaves every glow off.
  for (size_t i = 0; i < rarityPS.size(); ++i)
    if (auto* glow = rarityPS[i].Get()) glow->SetActive(static_cast<int>(i) == grade);
  if (auto* n = nameText.Get()) n->object().SetActive(false);
  if (auto* a = amountText.Get()) a->object().SetActive(false);
}

void RewardItem::SetNew(bool isNew) {
  if (auto* b = newBadge.Get()) b->SetActive(isNew);
}

}  // namespace meta::inventory
