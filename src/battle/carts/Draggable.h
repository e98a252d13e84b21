#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace battle::carts {

class Piece;

// Lets the player move a part placed from the inventory while drawing: a long press (0.25 s without
// moving past the drawing's stroke-start distance) picks it up, the part follows the finger with its link
// outline, and lifting the finger drops it. A press that moves sooner is left to the drawing. Works only
// with the inventory on and in the draw state.
class Draggable : public engine::scene::Comp<Draggable> {
 public:
  static constexpr float kLongTapDuration = 0.25f;  // seconds of game time
  static constexpr float kLongTapScale = 0.8f;
  static constexpr float kHandleRadius = 0.6f;  // world units around the grab point that pick the part up

  bool isNowDragging = false;
  engine::scene::Ref<Piece> piece;
  bool isLongTapStarted = false;
  float tapStartTime = 0;           // seconds of game time
  glm::vec2 initialTapPosition{0};  // screen pixels
  glm::vec3 initialScale{0};        // the rest scale; zero until set or taken at the first frame
  glm::vec3 dragOffset{0};          // from the finger's world point to the part
  // A drag ended with the finger lifted here (screen pixels); the inventory takes a part back on its row.
  engine::scene::Event<Draggable&, glm::vec2> onDropped;

  void Start() override;
  void Update(float dt) override;

  void SetInitialScale(glm::vec3 scale);
  bool IsMouseOverObject(glm::vec2 world) const;
  // The inventory hands over a part created under the finger: it follows at once.
  void BeginDragFromSpawn(glm::vec2 world);
  void HandleMouseDown(glm::vec2 screen);
  void HandleDrag(glm::vec2 world);
  void HandleMouseUp();
  void Reset();
  // How far a press may move before the long press gives way to the drawing (screen pixels).
  float MoveLimitPixels() const;

 private:
  void CheckLongTap(glm::vec2 screen, glm::vec2 world);
  void SetDrawLocked(bool on);
  float time_ = 0;  // game seconds since the component started
};

}  // namespace battle::carts
