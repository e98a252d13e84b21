#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace playtest {

// One line of a script, split into words; `line` is its number in the file, for messages.
struct Step {
  int line = 0;
  std::string text;
  std::vector<std::string> words;
};

std::vector<Step> ParseScript(const std::string& source);

// What the runner needs of the game. The real driver runs the game headless; tests use a fake.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual void Frame() = 0;  // one frame of 1/60 s of virtual time
  virtual float FrameSeconds() const { return 1.0f / 60.0f; }
  virtual void Pointer(int kind, glm::vec2 fraction) = 0;  // 0 down, 1 move, 2 up; fractions of the screen
  // Centre of a tappable control in screen fractions, or an error text when hidden, covered or absent.
  // The mouse wheel turned by `notches` (positive away from the user) with the pointer at a point.
  virtual void Wheel(glm::vec2 /*fraction*/, float /*notches*/) {}
  virtual bool Locate(const std::string& name, glm::vec2& fraction, std::string& error) = 0;
  virtual std::vector<std::string> Controls() = 0;
  virtual bool Screenshot(const std::string& path, std::string& error) = 0;
  virtual void SkipWallClock(double seconds) = 0;
  // A failure found outside the steps (a missing sound, text or asset); empty when all is well.
  virtual std::string PendingFailure() { return {}; }
};

// Runs the steps in order; the first failure prints "line N: <step>: <why>" and ends the run.
class Runner {
 public:
  using Handler = std::function<std::string(Runner&, const Step&)>;  // returns an error, empty on success

  explicit Runner(Driver& driver);
  // Adds or replaces a step ("rounds", "monkey" come with the game).
  void AddStep(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  // Returns 0 when every step passed, else 1 after printing why.
  int Run(const std::vector<Step>& steps);

  Driver& driver() { return driver_; }
  void Wait(double seconds);
  // Runs frames until test() holds; false after limitSeconds of game time.
  bool WaitUntil(const std::function<bool()>& test, double limitSeconds = 120);
  std::string Tap(const std::string& name);
  std::string Drag(const std::vector<glm::vec2>& points, double seconds);
  // "save.gamesWin >= 1": true or false, or an error. VALUE may be "remembered", optionally followed by
  // "+ N", "- N" or "* N": the number NAME held at the last `remember NAME` step, so a script checks a change
  // ("expect coins == remembered + 150") without knowing the amount it started from.
  std::string Evaluate(const std::vector<std::string>& words, size_t from, bool& holds);

 private:
  // The value that "remembered [+|-|* N]" from words[from] stands for, or an error.
  std::string RememberedValue(const std::string& name, const std::vector<std::string>& words, size_t from,
                              double& value) const;

  Driver& driver_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, double> remembered_;  // by read-out name, set by `remember NAME`
};

// "36h" → 129600; s, m, h, d; false when malformed.
bool ParseDuration(const std::string& text, double& seconds);

}  // namespace playtest
