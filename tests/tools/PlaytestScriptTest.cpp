/*
 * Runs script text through the parser and Runner against a driver that counts frames instead of
 * drawing them. That count serves as the clock: the expected figures take 60 frames to a second,
 * and watched values computed from it change as steps run. Run gives 0 for a script that passes
 * and 1 for one that fails.
 */
#include <gtest/gtest.h>

#include "engine/base/Watch.h"
#include "playtest/Script.h"

using playtest::Runner;

namespace {

struct FakeDriver : playtest::Driver {
  int frames = 0;
  std::vector<std::pair<int, glm::vec2>> pointer;
  double skipped = 0;
  void Frame() override { ++frames; }
  void Pointer(int kind, glm::vec2 f) override { pointer.push_back({kind, f}); }
  // Knows a single control at a fixed spot, so a tap on another name has to fail.
  bool Locate(const std::string& name, glm::vec2& at, std::string& error) override {
    if (name != "FightButton") {
      error = "no control named " + name;
      return false;
    }
    at = {0.5f, 0.9f};
    return true;
  }
  std::vector<std::string> Controls() override { return {"FightButton"}; }
  bool Screenshot(const std::string&, std::string&) override { return true; }
  void SkipWallClock(double s) override { skipped += s; }
};

TEST(PlaytestScript, ParsesWordsAndSkipsCommentsAndBlankLines) {
  auto steps = playtest::ParseScript("wait 1.5\n\n# a note\ntap FightButton  # go\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].line, 4);
  EXPECT_EQ(steps[1].words, (std::vector<std::string>{"tap", "FightButton"}));
}

TEST(PlaytestScript, RunsStepsAgainstTheDriver) {
  FakeDriver d;
  Runner r(d);
  EXPECT_EQ(r.Run(playtest::ParseScript("wait 1\nskip 36h\ntap FightButton\ndrag 0.3,0.5 0.5,0.45 in 0.5")),
            0);
  EXPECT_EQ(d.skipped, 36 * 3600);
  // At least 93 frames, in script order: 60 for the wait, 1 for the skip, 2 for the tap and 30 for
  // the half-second drag.
  EXPECT_GE(d.frames, 60 + 1 + 2 + 30);
  EXPECT_EQ(d.pointer.front().first, 0);
  // Kind 2 lifts the finger, which must happen at the drag's last point.
  EXPECT_EQ(d.pointer.back().first, 2);
  EXPECT_EQ(d.pointer.back().second, glm::vec2(0.5f, 0.45f));
}

TEST(PlaytestScript, FailuresNameTheirReason) {
  struct Case {
    const char* script;
  } cases[] = {{"tap Missing"},  {"wait x"}, {"fly 3"}, {"expect nothing.here == 1"},
               {"drag 0.1,0.1"}, {"skip 3y"}};
  for (auto& c : cases) {
    FakeDriver d;
    Runner r(d);
    EXPECT_EQ(r.Run(playtest::ParseScript(c.script)), 1) << c.script;
  }
}

TEST(PlaytestScript, UntilAndExpectReadWatchedValues) {
  FakeDriver d;
  Runner r(d);
  auto h = engine::base::Watch::Number("frames", [&] { return d.frames; });
  auto s = engine::base::Watch::Text("state", [&] { return d.frames >= 10 ? "play" : "draw"; });
  EXPECT_EQ(r.Run(playtest::ParseScript("until state == play\nexpect frames >= 10\nexpect state != draw")),
            0);
  // The state turns to play at frame 10, and neither the until nor the expects may run a frame
  // beyond it.
  EXPECT_EQ(d.frames, 10);
  EXPECT_EQ(r.Run(playtest::ParseScript("expect frames < 5")), 1);
}

TEST(PlaytestScript, ComparesWithARememberedValue) {
  FakeDriver d;
  Runner r(d);
  auto h = engine::base::Watch::Number("frames", [&] { return d.frames; });
  auto s = engine::base::Watch::Text("state", [] { return "draw"; });
  // The first remember takes 60 and half a second adds 30, so 90 matches both 60 + 30 and 60 *
  // 1.5. The second remember replaces 60 with 90.
  EXPECT_EQ(r.Run(playtest::ParseScript("wait 1\nremember frames\nwait 0.5\n"
                                        "expect frames == remembered + 30\nexpect frames > remembered\n"
                                        "expect frames == remembered * 1.5\n"
                                        "remember frames\nexpect frames == remembered")),
            0);
  struct Case {
    const char* script;
  } failing[] = {{"expect frames == remembered + 1"},  // off by one
                 {"expect frames == remembered - 1"},
                 {"expect frames == remembered * 2"},
                 {"expect frames == remembered / 2"},
                 {"expect frames == remembered +"},
                 {"expect state == remembered"},  // never remembered
                 {"remember state"},              // not a number
                 {"remember nothing.here"}};
  // The same runner serves these, with frames still at 90: 91, 89, 180 and 45 all miss it.
  for (auto& c : failing) EXPECT_EQ(r.Run(playtest::ParseScript(c.script)), 1) << c.script;
}

}  // namespace
