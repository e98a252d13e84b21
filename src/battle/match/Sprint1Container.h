#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace battle::match {

// The scene's holder of the round's fight interface: the battle-timer object, its countdowns and
// sudden-death banners in the new and the old design, and the fight's coin caption. One per scene.
class Sprint1Container : public engine::scene::Comp<Sprint1Container> {
 public:
  engine::scene::Ref<engine::scene::Object> battleTimer;  // carries BattleTimer and DestroyingWalls
  engine::scene::Ref<engine::scene::Object> timerUI, timerUIOld;
  engine::scene::Ref<engine::scene::Object> suddenText, suddenTextOld;
  engine::scene::Ref<engine::scene::Object> coinCaption;
  engine::scene::Ref<engine::ui::Label> coinCaptionText;
  int currentCoinAmount = 0;  // coins picked up in this fight
  // Seconds over which sudden death closes the default camera's widest view; must be positive.
  float durationCamMoveOnBattleTimer = 10;
  bool isEnemyFallenToWater = false;

  template <class V>
  void Describe(V& v) {
    v("battleTimer", battleTimer);
    v("timerUI", timerUI);
    v("timerUIOld", timerUIOld);
    v("suddenText", suddenText);
    v("suddenTextOld", suddenTextOld);
    v("coinCaption", coinCaption);
    v("coinCaptionText", coinCaptionText);
  }

  // The scene's holder: the first found, else a new object "Sprint_1_Container".
  static Sprint1Container& Of(engine::scene::Scene& scene);
  // Pops the coin caption, as a pick-up does.
  void PopupCoinVisuals();

 private:
  engine::scene::Routine Pop();
  uint64_t popupCoinVisuals_ = 0;
};

}  // namespace battle::match
