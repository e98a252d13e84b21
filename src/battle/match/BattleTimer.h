#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"

namespace battle::match {

class DestroyingWalls;

// The time limit of an ordinary fight. A countdown shows for its last seconds; when it runs out sudden
// death begins and the closing walls rise. Counts game time, so slow motion stretches it. The object
// exists in every fight scene; only an armed timer counts.
class BattleTimer : public engine::scene::Comp<BattleTimer> {
 public:
  static constexpr float kPopSeconds = 0.15f;
  static constexpr float kFlashBackSeconds = 0.45f;

  float totalRoundTime = 0;  // seconds; the limit in force
  float showingUITime = 0;   // elapsed seconds from which the countdown shows
  float totalRegularRoundTime = 20;
  float showingRegularUITime = 15;
  float totalBossRoundTime = 25;
  float showingBossUITime = 20;
  // Without the time limit a fight whose carts cannot reach each other would never end; past this many
  // seconds sudden death ends it all the same, after the usual countdown.
  static constexpr float kStalemateSeconds = 60;
  static constexpr float kStalemateCountdown = 5;
  float currentTime = 0;  // elapsed fight seconds
  bool isDestroyStarted = false;
  engine::scene::Ref<engine::ui::Label> timerTextOld, timerText;
  int backUpTimer = 0;  // the whole second last shown
  engine::ui::Color normalColor{1, 1, 1, 1};
  engine::ui::Color redColor{0.94f, 0.28f, 0.24f, 1};
  bool isDisabled = false;
  engine::scene::Event<> onDestroyStarted;  // raised once, when sudden death begins
  // The fight camera takes the walls in at sudden death; bound by the scene.
  std::function<void(DestroyingWalls&)> addWallsToCamera;

  template <class V>
  void Describe(V& v) {
    v("timerTextOld", timerTextOld);
    v("timerText", timerText);
  }

  // "fight.timeLimit": the limit an armed timer counts to, in seconds; 0 when none is armed.
  void Awake() override;
  void EnableTimer(bool isBoss);
  // Arms the stalemate limit: the same countdown and walls, at kStalemateSeconds.
  void EnableStalemateLimit();
  void DisableTimer();
  void InstantDisableTimer();
  void StopWalls();
  void Update(float dt) override;
  // The countdown as shown: the new design a plain number, the old one "00:05".
  static std::string CountdownText(int remaining, bool newDesign);

 private:
  void Arm();
  void ShowCountdown(bool newDesign);
  void Flash(engine::ui::Label& text);
  void StartSuddenDeath(bool newDesign);
  void HideAll();
};

}  // namespace battle::match
