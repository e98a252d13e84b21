/*
 * Turns script text into steps and plays them on a Driver. ParseScript makes one step of each line
 * that has words; the Runner's constructor fills a table of handlers keyed by first word, and Run
 * looks each step up there in script order. A handler returns an empty string for success or a
 * message that ends the run. Conditions compare a named Watch reading with a value, and "remember"
 * stores numbers that Evaluate can compare against later.
 */
#include "playtest/Script.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/base/Watch.h"

namespace playtest {
namespace {

// The whole text must be one finite number: "1.5" passes, while "1.5s", "inf" and an empty text
// fail. out is written even on failure, so use it only after true.
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// Splits at the first comma, so "1,2,3" fails because "2,3" is no number. out is left alone on
// failure; the drag step relies on that to keep its offset at zero.
bool ParsePoint(const std::string& text, glm::vec2& out) {
  const size_t comma = text.find(',');
  double x, y;
  if (comma == std::string::npos || !ParseNumber(text.substr(0, comma), x) ||
      !ParseNumber(text.substr(comma + 1), y))
    return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// Returns whether op is known; the outcome goes to holds, which an unknown op leaves unchanged.
// Equality is exact, with no tolerance.
bool Compare(double a, const std::string& op, double b, bool& holds) {
  if (op == "==")
    holds = a == b;
  else if (op == "!=")
    holds = a != b;
  else if (op == ">=")
    holds = a >= b;
  else if (op == "<=")
    holds = a <= b;
  else if (op == ">")
    holds = a > b;
  else if (op == "<")
    holds = a < b;
  else
    return false;
  return true;
}

}  // namespace

std::vector<Step> ParseScript(const std::string& source) {
  std::vector<Step> steps;
  std::istringstream in(source);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    const size_t hash = text.find('#');
    // A "#" starts a comment anywhere, even inside a word.
    std::istringstream words(hash == std::string::npos ? text : text.substr(0, hash));
    // Blank and comment lines are counted too, so the number in an error message matches the
    // script. The step keeps the full text for that message.
    Step step{line, text, {}};
    for (std::string w; words >> w;) step.words.push_back(w);
    // Steps without words are dropped here, which lets Run read words[0] unchecked.
    if (!step.words.empty()) steps.push_back(std::move(step));
  }
  return steps;
}

// One number and one unit letter: "1.5h" gives 1.5 * 3600 = 5400. Negative numbers are refused, so
// a caller that allows them must handle the sign itself.
bool ParseDuration(const std::string& text, double& seconds) {
  if (text.size() < 2) return false;
  double n;
  if (!ParseNumber(text.substr(0, text.size() - 1), n) || n < 0) return false;
  switch (text.back()) {
    case 's': seconds = n; return true;
    case 'm': seconds = n * 60; return true;
    case 'h': seconds = n * 3600; return true;
    case 'd': seconds = n * 86400; return true;
    default: return false;
  }
}

Runner::Runner(Driver& driver) : driver_(driver) {
  AddStep("wait", [](Runner& r, const Step& s) -> std::string {
    double seconds;
    if (s.words.size() != 2 || !ParseNumber(s.words[1], seconds) || seconds < 0)
      return "expected: wait SECONDS";
    r.Wait(seconds);
    return {};
  });
  AddStep("until", [](Runner& r, const Step& s) -> std::string {
    std::string error;
    const bool met = r.WaitUntil([&] {
      bool holds = false;
      error = r.Evaluate(s.words, 1, holds);
      // An error also ends the wait, so a misspelt name is reported at once instead of after the
      // full limit.
      return !error.empty() || holds;
    });
    if (!error.empty()) return error;
    return met ? "" : "still false after 120 s of game time";
  });
  AddStep("expect", [](Runner& r, const Step& s) -> std::string {
    bool holds = false;
    std::string error = r.Evaluate(s.words, 1, holds);
    if (!error.empty()) return error;
    if (holds) return "";
    // Evaluate has just read this name without an error and no frame has run since, so the reading
    // is used without a test.
    const auto reading = engine::base::Watch::Read(s.words[1]);
    return "false: it is " + (reading->number ? std::to_string(*reading->number) : "'" + reading->text + "'");
  });
  AddStep("tap", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 2) return "expected: tap NAME";
    return r.Tap(s.words[1]);
  });
  AddStep("drag", [](Runner& r, const Step& s) -> std::string {
    std::vector<glm::vec2> points;
    double seconds = 0.3;
    for (size_t i = 1; i < s.words.size(); ++i) {
      // "in" introduces the duration only as the last word but one; anywhere else it is taken as a
      // point or a control's name.
      if (s.words[i] == "in" && i + 2 == s.words.size()) {
        if (!ParseNumber(s.words[i + 1], seconds) || seconds < 0) return "bad duration " + s.words[i + 1];
        break;
      }
      glm::vec2 p;
      std::string error;
      // A control's name stands for its centre, so a drag can start on a button wherever the row puts it;
      // NAME+DX,DY moves from there by fractions of the screen.
      std::string name = s.words[i];
      glm::vec2 offset{0};
      // "Play+0.1,0" becomes the name "Play" and the offset (0.1, 0). If no valid point follows
      // the first plus, the name stays whole, so a control may have a plus in its name.
      if (const size_t plus = name.find('+');
          plus != std::string::npos && ParsePoint(name.substr(plus + 1), offset))
        name.resize(plus);
      // Coordinates are tried first; only a word that is no point is looked up as a control.
      if (!ParsePoint(name, p) && !r.driver().Locate(name, p, error))
        return "bad point " + s.words[i] + " (expected X,Y fractions or a control: " + error + ")";
      points.push_back(p + offset);
    }
    if (points.size() < 2) return "expected: drag X,Y|NAME[+DX,DY] X,Y ... [in SECONDS]";
    return r.Drag(points, seconds);
  });
  AddStep("wheel", [](Runner& r, const Step& s) -> std::string {
    glm::vec2 p;
    double notches;
    if (s.words.size() != 3 || !ParsePoint(s.words[1], p) || !ParseNumber(s.words[2], notches))
      return "expected: wheel X,Y NOTCHES";
    r.driver().Wheel(p, static_cast<float>(notches));
    r.driver().Frame();
    return {};
  });
  AddStep("controls", [](Runner& r, const Step&) -> std::string {
    for (auto& name : r.driver().Controls()) std::printf("%s\n", name.c_str());
    return {};
  });
  AddStep("skip", [](Runner& r, const Step& s) -> std::string {
    double seconds;
    if (s.words.size() != 2 || !ParseDuration(s.words[1], seconds)) return "expected: skip N(s|m|h|d)";
    r.driver().SkipWallClock(seconds);
    r.driver().Frame();
    return {};
  });
  AddStep("remember", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 2) return "expected: remember NAME";
    const auto reading = engine::base::Watch::Read(s.words[1]);
    if (!reading) return "nothing is called '" + s.words[1] + "' now";
    if (!reading->number) return "'" + s.words[1] + "' is not a number";
    // Remembering the same name again replaces the earlier number.
    r.remembered_[s.words[1]] = *reading->number;
    return {};
  });
  AddStep("show", [](Runner&, const Step& s) -> std::string {
    if (s.words.size() < 2) return "expected: show NAME...";
    for (size_t i = 1; i < s.words.size(); ++i) {
      const auto reading = engine::base::Watch::Read(s.words[i]);
      if (!reading) return "nothing is called '" + s.words[i] + "' now";
      const std::string value = reading->number ? std::to_string(*reading->number) : reading->text;
      std::printf("%s = %s\n", s.words[i].c_str(), value.c_str());
    }
    return {};
  });
  AddStep("screenshot", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 2) return "expected: screenshot FILE.png";
    std::string error;
    return r.driver().Screenshot(s.words[1], error) ? "" : error;
  });
}

void Runner::Wait(double seconds) {
  // Rounds to the nearest whole frame: at 60 frames a second 0.5 s is 30 frames, and anything
  // under half a frame plays none.
  const int frames = static_cast<int>(std::lround(seconds / driver_.FrameSeconds()));
  for (int i = 0; i < frames; ++i) driver_.Frame();
}

bool Runner::WaitUntil(const std::function<bool()>& test, double limitSeconds) {
  // Tests before each frame, so a condition that already holds costs no game time. The test after
  // the loop covers the last frame played.
  for (double t = 0; t <= limitSeconds; t += driver_.FrameSeconds()) {
    if (test()) return true;
    driver_.Frame();
  }
  return test();
}

std::string Runner::Tap(const std::string& name) {
  glm::vec2 at;
  std::string error;
  if (!driver_.Locate(name, at, error)) return error;
  // Press and release each get a frame of their own, so the game sees the pointer down before it
  // goes up.
  driver_.Pointer(0, at);
  driver_.Frame();
  driver_.Pointer(2, at);
  driver_.Frame();
  return {};
}

// Needs at least two points, which the drag step checks before calling. The path takes the given
// time rounded to frames, plus one frame for the press and one for the release.
std::string Runner::Drag(const std::vector<glm::vec2>& points, double seconds) {
  // At least one move is made, even with "in 0".
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / driver_.FrameSeconds())));
  driver_.Pointer(0, points.front());
  driver_.Frame();
  const int legs = static_cast<int>(points.size()) - 1;
  for (int f = 1; f <= frames; ++f) {
    // Each leg gets the same share of time, whatever its length. With 3 points and 4 frames, t is
    // 0.5, 1, 1.5, 2 and leg is 0, 1, 1, 1. On the last frame t equals legs, and the min keeps
    // points[leg + 1] within the list, with u at 1.
    const float t = static_cast<float>(f) / frames * legs;
    const int leg = std::min(legs - 1, static_cast<int>(t));
    const float u = t - leg;
    driver_.Pointer(1, points[leg] + (points[leg + 1] - points[leg]) * u);
    driver_.Frame();
  }
  driver_.Pointer(2, points.back());
  driver_.Frame();
  return {};
}

// from is the index of NAME. Three words must follow from there, or five when the third is
// "remembered": "until gold >= remembered + 10" has from 1 and six words. holds is meaningful only
// when the returned error is empty.
std::string Runner::Evaluate(const std::vector<std::string>& words, size_t from, bool& holds) {
  const bool relative = words.size() > from + 2 && words[from + 2] == "remembered";
  if (words.size() != from + 3 && !(relative && words.size() == from + 5))
    return "expected: NAME OP VALUE, or NAME OP remembered [+|-|* N]";
  const std::string& name = words[from];
  const std::string& op = words[from + 1];
  const std::string& want = words[from + 2];
  auto reading = engine::base::Watch::Read(name);
  if (!reading) return "nothing is called '" + name + "' now";
  double wanted;
  if (relative) {
    std::string error = RememberedValue(name, words, from + 3, wanted);
    if (!error.empty()) return error;
    if (!reading->number) return "'" + name + "' is not a number now";
    if (!Compare(*reading->number, op, wanted, holds)) return "unknown comparison " + op;
    return {};
  }
  if (reading->number && ParseNumber(want, wanted)) {
    if (!Compare(*reading->number, op, wanted, holds)) return "unknown comparison " + op;
    return {};
  }
  // Reached for a text reading, or a number compared with something that is no number. A number is
  // then compared in its printed form, so 5 counts as "5.000000".
  const std::string have = reading->number ? std::to_string(*reading->number) : reading->text;
  if (op == "==")
    holds = have == want;
  else if (op == "!=")
    holds = have != want;
  else
    return "only == and != compare text";
  return {};
}

// from points just past "remembered". Evaluate has let through either nothing more or exactly two
// words, so words[from + 1] exists when it is read. With 100 remembered, "remembered * 2" gives
// 200.
std::string Runner::RememberedValue(const std::string& name, const std::vector<std::string>& words,
                                    size_t from, double& value) const {
  const auto it = remembered_.find(name);
  if (it == remembered_.end()) return "'" + name + "' was not remembered";
  value = it->second;
  if (from == words.size()) return {};
  double n;
  const std::string& op = words[from];
  if ((op != "+" && op != "-" && op != "*") || !ParseNumber(words[from + 1], n))
    return "expected: remembered [+|-|* N]";
  value = op == "+" ? value + n : op == "-" ? value - n : value * n;
  return {};
}

// Stops at the first step that fails and returns 1; returns 0 when all pass, as an empty script
// does.
int Runner::Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    auto it = handlers_.find(step.words[0]);
    std::string error =
        it == handlers_.end() ? "unknown step '" + step.words[0] + "'" : it->second(*this, step);
    // A step whose handler succeeded still fails if the driver has a failure pending; the
    // handler's own error takes precedence.
    if (error.empty()) error = driver_.PendingFailure();
    if (!error.empty()) {
      std::fprintf(stderr, "line %d: %s: %s\n", step.line, step.text.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace playtest
