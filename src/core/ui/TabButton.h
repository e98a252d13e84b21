#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace core::ui {

// One tab of the bottom bar. A tab with a panel starts locked until CheckLock unlocks it by wins; a
// tab without one (home) always works. Activating an unlocked tab calls onActivate (the shell's
// SwitchTab); a locked one replays its locked pop-up.
class TabButton : public engine::scene::Comp<TabButton> {
 public:
  engine::scene::Ref<engine::scene::Object> panel;
  engine::scene::Ref<engine::scene::Object> lockedPanel, lockedPopup, unlockedPopup;
  engine::scene::Ref<engine::ui::Label> lockedText;
  std::string analyticsId;  // "shop", "quests", ...; empty: none
  std::function<void(TabButton&)> onActivate;
  bool isLocked = false;
  bool active = false;

  void Awake() override;
  // "Level 10" for a level above 0, else empty.
  static std::string LockCaption(int level);
  void Lock(int level);
  void Unlock();
  // Locked while wins < level; the unlocked pop-up shows when level > 1 and wins == level.
  void CheckLock(int wins, int level);
  void Activate();
  void Deactivate();

  template <class V>
  void Describe(V& v) {
    v("panel", panel);
    v("lockedPanel", lockedPanel);
    v("lockedPopup", lockedPopup);
    v("unlockedPopup", unlockedPopup);
    v("lockedText", lockedText);
  }
};

}  // namespace core::ui
