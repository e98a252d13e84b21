#pragma once
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"
#include "engine/ui/Slider.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Label;
}

namespace battle::carts {
class Cart;
class Piece;
}  // namespace battle::carts

namespace core::ui {
class Tutorial;
}

namespace battle::drawing {

// The ink drawing of the player's cart. While the round is in the draw state a dragged finger leaves a
// line; when it lifts, the line becomes a chain of welded segments on the cart. Ink is the stroke length
// the player may still draw (world units).
class Draw : public engine::scene::Comp<Draw> {
 public:
  static constexpr float kDrawStep = 0.25f;  // spacing of stroke points
  static constexpr float kPartStep = 0.55f;  // minimum spacing of pieces along the stroke
  static constexpr float kLinkReach = 1.6f;
  static constexpr float kWheelReachExtra = 0.7f;
  static constexpr float kLoopClose = 1.375f;
  static constexpr float kPopInterval = 0.025f;  // real seconds between pop-ins
  static constexpr int kMaxFillPoints = 20;
  static constexpr int kSelfJoinSkip = 10;
  // The ink caption's colour while the first pot is less than half full: it then stands on the empty,
  // pale part of the bar.
  static constexpr engine::ui::Color kLowInkColour{0, 0.57f, 0.97f, 1};
  static constexpr const char* kNoInkTrigger = "BuyMoreInk";

  engine::scene::Ref<engine::render::LineRenderer> line;
  engine::scene::Ref<engine::scene::Object> cursor;
  // The first and the second pot. The first holds captions "InkText" and "OutInkText" as children.
  std::array<engine::scene::Ref<engine::ui::Slider>, 2> inkpots;
  engine::scene::Ref<engine::anim::Animator> noInkAnim;  // takes kNoInkTrigger when the ink runs out
  engine::scene::Ref<engine::render::ParticleSystem> inkDrawPS;
  // An interface point that follows the finger while ink flows: the pots' ink stream (inkStreamPS, an
  // interface particle system, played with inkDrawPS) is drawn to it. Its parent fills the canvas.
  engine::scene::Ref<engine::ui::Rect> inkAttractor;
  engine::scene::Ref<engine::render::ParticleSystem> inkStreamPS;
  float minDrawDist = 0.5f;
  int inkStep = 10;
  int pxPerInk = 20;
  engine::scene::Ref<carts::Cart> cart;
  std::vector<engine::scene::Ref<carts::Piece>> builtinPieces;
  int inkpotMax = 40;
  int inkMax = 0;
  float startInk = 40;  // the ink track's value at the player's level, set by the scene before Init
  // The ink track's value now, read again after ink levels were bought; without it (or 0) the levels'
  // steps add.
  std::function<int()> inkMaxNow;
  bool isNowDrawing = false;
  engine::scene::Event<> onDrawEnd;
  engine::scene::Event<> onNoInk;  // the scene plays its "BuyMoreInk" animation
  // Fight controls that only a finished drawing may show (the plain, intrusive and inventory fight
  // buttons and the inventory panel): the erase hides whichever of them exist.
  std::vector<engine::scene::Ref<engine::scene::Object>> hideOnErase;
  float inkSpentPerStreak = 0;
  bool waitToStartDrawing = false;

  void Init();
  void Update(float dt) override;

  // The input step on a finger at a world point (z ignored); Update feeds it from the pointer.
  void FingerDown(glm::vec2 world);
  void FingerHeld(glm::vec2 world);
  void FingerUp();

  void FinalizeDraw(bool interrupt);
  carts::Piece* FindNearestPiece(carts::Piece* p, const std::vector<engine::scene::Ref<carts::Piece>>& pieces,
                                 int offset) const;
  void Join(carts::Piece* a, carts::Piece* b);
  bool JoinToNearest(carts::Piece* p);
  bool isBuiltIn(const carts::Piece* p) const;
  void QuickCheck(glm::vec2 cursorAt);
  void CheckJoints();
  void Activate();

  float Ink() const { return ink_; }
  void SetInk(float value);
  engine::ui::Slider* inkPot() const;
  void UpdateInkpots();
  void ArrangeInkpots();
  void OnNoInk();
  // Grows the pots by ink levels bought since the drawing was last shown, animated over about 3.5 s.
  void UpgradeInkpots(int lvls);
  engine::ui::Label* inkText();
  engine::ui::Label* outInkText();
  void ClrScr();
  bool locked() const { return locked_; }
  void SetLocked(bool locked);

  template <class V>
  void Describe(V& v) {
    v("line", line);
    v("cursor", cursor);
    v("inkDrawPS", inkDrawPS);
    v("cart", cart);
  }

 private:
  float Reach(const carts::Piece& p) const;
  bool IsWheel(const carts::Piece& p) const;
  void PlacePieces(const std::vector<glm::vec3>& points, std::vector<carts::Piece*>& made);
  carts::Piece& PlaceOne(glm::vec3 world, std::vector<carts::Piece*>& made);
  void SchedulePopIns(const std::vector<carts::Piece*>& made);
  void StopDrawingFeedback();
  // Puts the ink attractor under the finger, given in screen pixels.
  void MoveInkAttractor(glm::vec2 screenPx);
  void ShowInkCaptions(bool hasInk);
  void ShakePot(engine::ui::Slider* pot, float strength, int vibrato, float randomness, float delay = 0);
  void StopPotTweens();

  engine::scene::Ref<core::ui::Tutorial> tutorial_;  // its "drawHand" lesson goes with the first points
  engine::scene::Ref<engine::ui::Label> inkText_, outInkText_;
  bool captionsFound_ = false;
  float ink_ = 0;
  bool locked_ = false;
  int nextStroke_ = 1;
  int lineStroke_ = 0;  // the finished stroke the line still shows; 0 while a new one is drawn
  int erasures_ = 0;    // an erase voids the pop-ins and fight permission scheduled before it
};

}  // namespace battle::drawing
