#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace core::ui {

// One tab of the bottom bar. A tab with a panel starts locked until CheckLock unlocks it by wins; a
// tab without one (home) always works. Activating an unlocked tab calls onActivate (the shell's
// SwitchTab), grows the tab and gives its face the active look; a locked one replays its locked pop-up.
class TabButton : public engine::scene::Comp<TabButton> {
 public:
  static constexpr float kActiveGrowth = 20;  // design units added to each side's length while active
  static constexpr float kGrowSeconds = 0.15f;

  engine::scene::Ref<engine::scene::Object> panel;
  engine::scene::Ref<engine::scene::Object> lockedPanel, lockedPopup, unlockedPopup;
  engine::scene::Ref<engine::ui::Label> lockedText;
  engine::scene::Ref<engine::scene::Object> caption;      // hidden while the lock's tag stands in its place
  engine::scene::Ref<engine::ui::Label> lockedPopupText;  // "Unlocks at level 10" on the locked pop-up
  std::string analyticsId;                                // "shop", "quests", ...; empty: none
  std::function<void(TabButton&)> onActivate;
  // The tab's face and its two looks: active while its screen shows, inactive otherwise.
  engine::scene::Ref<engine::ui::Image> face;
  engine::ui::Color activeColor{1}, inactiveColor{1};
  bool isLocked = false;
  bool active = false;
  glm::vec2 givenSize{0};  // the tab's size in the bar, taken when it is created; 0 without a Rect

  void Awake() override;
  // "Level 10" for a level above 0, else empty.
  static std::string LockCaption(int level);
  // "Unlocks at level 10" for a level above 0, else empty.
  static std::string LockedPopupCaption(int level);
  void Lock(int level);
  void Unlock();
  // Locked while wins < level; the unlocked pop-up shows when level > 1 and wins == level.
  void CheckLock(int wins, int level);
  void Activate();
  void Deactivate();
  // A change of language shows on the lock's caption at once.
  void Update(float dt) override;

 private:
  int lockedLevel_ = 0;
  std::string captionLanguage_;  // the language the lock's caption was written in
  void GrowTo(glm::vec2 size);
  void ShowFace(bool activeLook);

 public:
  template <class V>
  void Describe(V& v) {
    v("panel", panel);
    v("lockedPopupText", lockedPopupText);
    v("lockedPanel", lockedPanel);
    v("lockedPopup", lockedPopup);
    v("unlockedPopup", unlockedPopup);
    v("lockedText", lockedText);
    v("caption", caption);
    v("face", face);
  }
};

}  // namespace core::ui
