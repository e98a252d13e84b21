/*
 * Applies a chosen look to a part, either by showing one child object or by swapping a renderer's
 * mesh. Start and FixedUpdate ask WantedIndex, which prefers a shop preview over the loaded
 * record, and pass the answer to SetSkin. The previews are static and so shared by all sets; an
 * answer of -1 leaves the current look alone.
 */
#include "battle/carts/SkinSet.h"

#include <algorithm>

#include "battle/carts/SkinLook.h"
#include "core/controller/GameController.h"

namespace battle::carts {

using core::controller::GameController;
using core::controller::States;

void SkinSet::Start() {
  if (!updatable) return;
  if (const int wanted = WantedIndex(type); wanted >= 0) SetSkin(wanted);
}

void SkinSet::FixedUpdate(float /*dt*/) {
  if (!updatable) return;
  auto* gc = GameController::Inst();
  if (!gc) return;
  const States s = gc->State();
  if (s == States::play || s == States::gameover || s == States::win) return;
  if (const int wanted = WantedIndex(type); wanted >= 0 && wanted != currIndex) SetSkin(wanted);
}

void SkinSet::SetSkin(int index) {
  // With count 5, index 9 becomes 4; the max keeps the range valid at count 0, giving 0. An index
  // past the end of skins hides all of them.
  currIndex = std::clamp(index, 0, std::max(count, 1) - 1);
  for (size_t i = 0; i < skins.size(); ++i)
    if (auto* skin = skins[i].Get()) skin->SetActive(static_cast<int>(i) == currIndex);
  if (auto* r = renderer.Get())
    if (auto mesh = SkinLook::Of(type, currIndex, enemy)) r->mesh = std::move(mesh);
}

// The pointer leads into the record itself, so writing through it changes the saved choice.
int* SkinSet::SavedIndex(core::save::SaveGame& r, SkinType type) {
  switch (type) {
    case SkinType::hat: return &r.currHat;
    case SkinType::character: return &r.currChar;
    case SkinType::wheel: return &r.currWheel;
    case SkinType::ball: return &r.currBall;
    case SkinType::flag: return &r.currFlag;
    case SkinType::none: break;
  }
  return nullptr;
}

int SkinSet::GetLoadedIndex(SkinType type) {
  auto* gc = GameController::Inst();
  if (!gc || !gc->loadedData()) return -1;
  const int* saved = SavedIndex(gc->data(), type);
  return saved ? *saved : -1;
}

void SkinSet::Preview(SkinType type, int index) { previews_[static_cast<size_t>(type)] = index; }

void SkinSet::EndPreviews() { previews_.fill(-1); }

int SkinSet::WantedIndex(SkinType type) {
  const int preview = previews_[static_cast<size_t>(type)];
  return preview >= 0 ? preview : GetLoadedIndex(type);
}

}  // namespace battle::carts
