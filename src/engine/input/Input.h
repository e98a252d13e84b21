#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine::input {

// One finger (or the mouse's left button). Positions are window pixels from the top left.
struct PointerEvent {
  enum class Kind { down, move, up, cancel };
  Kind kind;
  glm::vec2 position;
};

// A finger of a multi-touch gesture: where it is and how far it moved this frame, in window pixels.
struct Touch {
  glm::vec2 position{0};
  glm::vec2 delta{0};
};

// The pointer as the game reads it during a frame. The host (or playtest) feeds events before the
// frame; EndFrame clears the per-frame edges. Main thread only.
class Input {
 public:
  static Input& Get();

  void Feed(const PointerEvent& e);
  void FeedKey(const std::string& key, bool down);
  void SetScreenSize(glm::vec2 pixels) { screen_ = pixels; }
  glm::vec2 ScreenSize() const { return screen_; }
  void EndFrame();

  bool Held() const { return held_; }
  bool PressedThisFrame() const { return pressed_; }
  bool ReleasedThisFrame() const { return released_; }
  glm::vec2 Position() const { return position_; }
  glm::vec2 PressPosition() const { return pressPosition_; }
  // The events of this frame in order (a quick tap can press and release within one frame).
  const std::vector<PointerEvent>& Events() const { return events_; }

  // The mouse wheel's vertical turn this frame (positive away from the user).
  void FeedWheel(float delta) { wheel_ += delta; }
  float WheelDelta() const { return wheel_; }
  // The fingers down now; the host sets them whenever they change. Their deltas count for one frame.
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  const std::vector<Touch>& Touches() const { return touches_; }

  bool KeyDown(const std::string& key) const;  // pressed this frame; for test tools and text fields
  bool KeyHeld(const std::string& key) const;  // down now, from its press to its release
  bool AnyKeyHeld() const { return !keysHeld_.empty(); }

  // Text entry: typed UTF-8 text arrives with FeedText while it is on. Turning it on starts the window's
  // text events (and an on-screen keyboard where there is one); without a window it only records it.
  void FeedText(const std::string& utf8) { text_ += utf8; }
  const std::string& Text() const { return text_; }  // typed this frame
  void SetTextInput(bool on);
  bool TextInputOn() const { return textInput_; }

  // Set by the interface when the press began over a control, so world input ignores it.
  bool overInterface = false;

 private:
  glm::vec2 screen_{540, 960};
  glm::vec2 position_{0};
  glm::vec2 pressPosition_{0};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool textInput_ = false;
  std::string text_;
  std::vector<PointerEvent> events_;
  std::vector<Touch> touches_;
  float wheel_ = 0;
  std::vector<std::string> keysDown_;
  std::vector<std::string> keysHeld_;
};

}  // namespace engine::input
