/*
 * Checks how a command line becomes an options record, an exit code and printed text, and how a
 * start hands its link to a game already running. The parsing tests share one helper that catches
 * both output streams, so no process has to be started. The last test uses a real inbox in a
 * temporary folder, and its steps build on each other: no inbox, then an open one, then links that
 * are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "platform/links/LinkInbox.h"
#include "support/TempDir.h"

namespace {

struct Parsed {
  app::ParsedOptions result;
  std::string out, err;
};

// Puts the program name in front, where argv[0] belongs, so a test lists just its own arguments.
// The streams are read after parsing has returned, which is why both texts start out empty.
Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "inkcart");
  std::ostringstream out, err;
  Parsed p{app::ParseOptions(static_cast<int>(args.size()), args.data(), out, err), "", ""};
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(OptionsTest, EveryOptionLandsInItsField) {
  const Parsed p = Parse({"--data-dir", "saves/here", "--remote-config", "everything", "--seed", "42",
                          "--size", "720x1280", "--check-content", "inkcart://shop"});
  ASSERT_FALSE(p.result.exitCode) << p.err;
  const app::Options& o = p.result.options;
  EXPECT_EQ(o.dataDir, "saves/here");
  EXPECT_EQ(o.remoteConfig, "everything");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.size, glm::ivec2(720, 1280));
  EXPECT_EQ(o.deepLink, "inkcart://shop");
  EXPECT_TRUE(o.checkContent);
}

TEST(OptionsTest, DefaultsWithoutOptions) {
  const Parsed p = Parse({});
  ASSERT_FALSE(p.result.exitCode);
  EXPECT_EQ(p.result.options.remoteConfig, "standard");
  EXPECT_EQ(p.result.options.size, glm::ivec2(540, 960));
  EXPECT_FALSE(p.result.options.seed);
  EXPECT_TRUE(p.result.options.dataDir.empty());
  EXPECT_FALSE(p.result.options.checkContent);
}

TEST(OptionsTest, HelpAndVersionExitZeroAndBadLinesExitTwoWithOneLine) {
  struct Case {
    std::vector<const char*> args;
    int code;
    const char* says;
  };
  // The bad sizes fail in different ways: 540 lacks a second number, 0x960 has a zero side, and
  // 540x960x2 goes on after a valid pair. The quotes in the searched text mean the message must
  // repeat the value as typed.
  const Case cases[] = {
      {{"--help"}, 0, "--remote-config"},
      {{"--version"}, 0, "inkcart "},
      {{"--frobnicate"}, 2, "--frobnicate"},
      {{"--seed", "minus"}, 2, "--seed"},
      {{"--size", "540"}, 2, "'540'"},
      {{"--size", "0x960"}, 2, "'0x960'"},
      {{"--size", "540x960x2"}, 2, "'540x960x2'"},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    // Stops here when there is no code, because the next line dereferences the optional.
    ASSERT_TRUE(p.result.exitCode) << c.args[0];
    EXPECT_EQ(*p.result.exitCode, c.code) << c.args[0];
    // Requested text belongs on out and complaints on err, so the expected code picks the stream.
    const std::string& text = c.code == 0 ? p.out : p.err;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    if (c.code == 2) {
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
  }
}

TEST(OptionsTest, DataFolderPrefersXdgThenHome) {
  EXPECT_EQ(app::DefaultDataDir("/x/data", "/home/p"), std::filesystem::path("/x/data/inkcart"));
  EXPECT_EQ(app::DefaultDataDir("", "/home/p"), std::filesystem::path("/home/p/.local/share/inkcart"));
  EXPECT_EQ(app::DefaultDataDir(nullptr, nullptr), std::filesystem::path());
}

// A forwarded link over 4 KiB was dropped by the running game with nothing said to the start that sent it.
TEST(OptionsTest, AStartWithALinkForTheRunningGameSaysWhenTheLinkIsRefused) {
  support::TempDir dir;
  app::Options options;
  options.dataDir = dir.path();
  options.deepLink = "inkcart://shop";
  std::ostringstream out, err;
  // There are three outcomes: no value when this start carries on itself, 0 when the link was
  // handed over, 1 when it was refused.
  EXPECT_FALSE(app::HandedToRunningGame(options, out, err)) << "no game runs there: this start goes on";
  platform::links::LinkInbox inbox;
  ASSERT_TRUE(inbox.Open(dir.path()));
  EXPECT_EQ(app::HandedToRunningGame(options, out, err), 0);
  EXPECT_NE(out.str().find("the link went to the game"), std::string::npos);
  for (const std::string& link : {std::string(120000, 'a'), std::string("inkcart://a b")}) {
    options.deepLink = link;
    // Clears the text of the round before, which would otherwise satisfy the search below.
    err.str("");
    EXPECT_EQ(app::HandedToRunningGame(options, out, err), 1);
    EXPECT_NE(err.str().find("the link was refused: it is"), std::string::npos) << err.str();
  }
  std::vector<std::string> got;
  inbox.Poll([&](const std::string& url) { got.push_back(url); });
  // The refused links must not reach the running game, so the inbox yields the first link alone.
  EXPECT_EQ(got, std::vector<std::string>{"inkcart://shop"});
}

}  // namespace
