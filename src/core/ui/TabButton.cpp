#include "core/ui/TabButton.h"

#include <string>

#include "core/services/AudioManager.h"
#include "core/services/Taptic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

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
  if (panel) Lock(0);
}

std::string TabButton::LockCaption(int level) {
  if (level <= 0) return "";
  auto& loc = engine::ui::Localization::Get();
  const std::string word = loc.Has("level") ? loc.Text("level") : "Level";
  return word + " " + std::to_string(level);
}

void TabButton::Lock(int level) {
  isLocked = true;
  if (lockedPanel) lockedPanel->SetActive(true);
  if (lockedText) lockedText->text = LockCaption(level);
}

void TabButton::Unlock() {
  isLocked = false;
  if (lockedPanel) lockedPanel->SetActive(false);
}

void TabButton::CheckLock(int wins, int level) {
  if (wins < level) {
    Lock(level);
    return;
  }
  Unlock();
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
}

void TabButton::Deactivate() {
  if (isLocked) return;
  active = false;
}

}  // namespace core::ui
