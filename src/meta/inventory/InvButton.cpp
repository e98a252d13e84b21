/*
 * Passes a press on an enabled button to its listeners, after showing the pressed mark, and writes
 * the count as text like "x3".
 */
#include "meta/inventory/InvButton.h"

#include <string>

namespace meta::inventory {

void InvButton::OnPress(const engine::ui::PointerData&) {
  if (!IsInteractable()) return;
  SetSelected(true);
  onPointerDown.Raise(*this);
}

void InvButton::SetSelected(bool on) {
  if (auto* s = selected.Get()) s->SetActive(on);
}

void InvButton::SetAmount(int count) {
  if (auto* a = amountText.Get()) a->text = "x" + std::to_string(count);
}

}  // namespace meta::inventory
