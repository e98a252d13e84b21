/*
 * Moves a tab between locked and unlocked and between its active and inactive looks. CheckLock
 * picks Lock or Unlock from the wins, and an unlocked tab then answers Activate and Deactivate,
 * both of which size it through GrowTo. The size read in Awake is the base for both looks, so it
 * must be taken before the tab first grows.
 */
#include "core/ui/TabButton.h"

#include <string>

#include "core/services/AudioManager.h"
#include "core/services/Taptic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect.h"

namespace core::ui {

namespace {
void Replay(engine::scene::Object* o) {
  if (!o) return;
  o->SetActive(false);
  o->SetActive(true);
}
void PlaySound(std::string_view name) {
  if (auto* audio = services::AudioManager::instance.Get()) audio->PlayUI(name);
}
}  // namespace

void TabButton::Awake() {
  if (auto* rect = object().Get<engine::ui::Rect>()) givenSize = rect->size;
  // Level 0 locks with empty captions until CheckLock brings the real level.
  if (panel) Lock(0);
}

std::string TabButton::LockCaption(int level) {
  if (level <= 0) return "";
  auto& loc = engine::ui::Localization::Get();
  const std::string word = loc.Has("level") ? loc.Text("level") : "Level";
  return word + " " + std::to_string(level);
}

std::string TabButton::LockedPopupCaption(int level) {
  if (level <= 0) return "";
  auto& loc = engine::ui::Localization::Get();
  const engine::ui::Tokens tokens{{"level", std::to_string(level)}};
  return loc.Has("tabs.unlocksAt") ? loc.Text("tabs.unlocksAt", tokens)
                                   : engine::ui::Localization::Substitute("Unlocks at level {level}", tokens);
}

// Update calls this again to rewrite the captions, so repeating it with the same level must do no
// harm.
void TabButton::Lock(int level) {
  isLocked = true;
  if (lockedPanel) lockedPanel->SetActive(true);
  if (caption) caption->SetActive(false);
  lockedLevel_ = level;
  captionLanguage_ = engine::ui::Localization::Get().language();
  if (lockedText) lockedText->text = LockCaption(level);
  if (lockedPopupText) lockedPopupText->text = LockedPopupCaption(level);
}

void TabButton::Update(float) {
  if (!isLocked || captionLanguage_ == engine::ui::Localization::Get().language()) return;
  Lock(lockedLevel_);
}

void TabButton::Unlock() {
  isLocked = false;
  if (lockedPanel) lockedPanel->SetActive(false);
  if (caption) caption->SetActive(true);
}

void TabButton::CheckLock(int wins, int level) {
  if (wins < level) {
    Lock(level);
    return;
  }
  Unlock();
  // With level 3 the pop-up shows at 3 wins and no longer at 4.
  if (unlockedPopup && level > 1 && wins == level) unlockedPopup->SetActive(true);
}

void TabButton::Activate() {
  if (isLocked) {
    if (!lockedPopup) return;
    Replay(lockedPopup.Get());
    PlaySound("lockedBig");
    return;
  }
  if (onActivate) onActivate(*this);
  PlaySound("uiTransition2");
  services::Taptic::Selection();
  active = true;
  // Grows from the given size, not the current one: a 100 by 80 tab becomes 120 by 100 however
  // often it is activated.
  GrowTo(givenSize + glm::vec2(kActiveGrowth));
  ShowFace(true);
}

void TabButton::Deactivate() {
  if (isLocked) return;
  active = false;
  GrowTo(givenSize);
  ShowFace(false);
}

void TabButton::ShowFace(bool activeLook) {
  if (face) face->color = activeLook ? activeColor : inactiveColor;
}

void TabButton::GrowTo(glm::vec2 size) {
  auto* rect = object().Get<engine::ui::Rect>();
  // Without a size from Awake there is nothing to return to, and Deactivate would shrink the tab
  // to zero.
  if (!rect || givenSize == glm::vec2(0)) return;
  auto& tweens = engine::tween::Tweens::Of(scene());
  // A quick change of tabs would otherwise leave two tweens writing the same size.
  tweens.Kill(*rect);
  engine::scene::Ref<engine::ui::Rect> ref(rect);
  tweens
      .To<glm::vec2>([ref] { return ref ? ref->size : glm::vec2(0); },
                     [ref](glm::vec2 s) {
                       if (ref) ref->size = s;
                     },
                     size, kGrowSeconds)
      .SetTarget(*rect)
      .SetEase(engine::tween::Ease::outBack);
}

}  // namespace core::ui
