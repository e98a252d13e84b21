/*
 * Checks how text keys become captions: lookup falls back from the chosen language to English and
 * then to the key itself, named tokens are filled in, and labels follow a change of language. The
 * fixture writes three small JSON tables into a temporary directory and makes it the asset root,
 * so the tests read only their own strings. The localization object, asset root and log sink
 * outlive a single test, so TearDown puts them back for the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/kit/Kit.h"

using namespace engine;
using ui::Label;
using ui::Localization;
namespace kit = engine::ui::kit;

namespace {

class LocalizationTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    previousRoot = assets::Assets::Root();
    // The process id keeps test processes that run side by side out of each other's tables.
    root = std::filesystem::temp_directory_path() / ("inkcart-strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "strings");
    Write("en", R"({"win": "Win {coins} coins", "hello": "Hello", "only.en": "English"})");
    Write("de", R"({"win": "{coins} Münzen gewonnen", "hello": "Hallo"})");
    // A number where a string belongs, so this table parses as JSON but its one entry cannot be
    // used.
    Write("xx", R"({"hello": 3})");
    assets::Assets::SetRoot(root);
    Localization::Get().Reset();
    previousSink = base::Log::SetSink([this](base::LogLevel level, std::string_view line) {
      if (level >= base::LogLevel::warning) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink installed in SetUp captures this fixture, so it must be gone before the fixture is
    // destroyed.
    base::Log::SetSink(previousSink);
    Localization::Get().Reset();
    Localization::Get().SetLanguage("en");
    assets::Assets::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
    UiTest::TearDown();
  }
  void Write(const std::string& language, const std::string& text) {
    std::ofstream(root / "strings" / (language + ".json")) << text;
  }
  std::filesystem::path root, previousRoot;
  base::Log::Sink previousSink;
  std::vector<std::string> logged;
};

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKeyWarningOnce) {
  auto& l = Localization::Get();
  l.SetLanguage("de");
  EXPECT_EQ(l.Text("hello"), "Hallo");
  EXPECT_EQ(l.Text("only.en"), "English");
  // Falling back to English is silent; a warning comes only for a key that neither table has.
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(l.Text("missing.key"), "missing.key");
  EXPECT_EQ(l.Text("missing.key"), "missing.key");
  EXPECT_EQ(logged.size(), 1u);
  EXPECT_EQ(l.MissingKeys(), (std::set<std::string>{"missing.key"}));
  // The list is sorted and includes "xx", although its only entry is unusable.
  EXPECT_EQ(l.Languages(), (std::vector<std::string>{"de", "en", "xx"}));
}

TEST_F(LocalizationTest, BrokenTableIsReportedAndFallsBack) {
  auto& l = Localization::Get();
  l.SetLanguage("xx");
  EXPECT_EQ(l.Text("hello"), "Hello");
  // A fatal check, because the next lines index the first logged warning, which must name both the
  // file and the key.
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("strings/xx.json"), std::string::npos);
  EXPECT_NE(logged[0].find("hello"), std::string::npos);
  l.SetLanguage("zz");  // no table at all
  EXPECT_EQ(l.Text("hello"), "Hello");
}

TEST_F(LocalizationTest, ReplacesNamedTokens) {
  auto& l = Localization::Get();
  // Relies on English being current at the start; TearDown sets it again after each test.
  EXPECT_EQ(l.Text("win", {{"coins", "25"}}), "Win 25 coins");
  l.SetLanguage("de");
  EXPECT_EQ(l.Text("win", {{"coins", "25"}}), "25 Münzen gewonnen");
  // With a = 1 and b = 2, a repeated token is replaced each time, while an unknown token or a
  // brace that never closes stays as written.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{a} and {b}", "1 and 2"},       {"{a}{a}", "11"},       {"{unknown} {a}", "{unknown} 1"},
      {"open { brace", "open { brace"}, {"tail {a", "tail {a"}, {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Localization::Substitute(c.text, {{"a", "1"}, {"b", "2"}}), c.expected) << c.text;
}

TEST_F(LocalizationTest, LabelWithAKeyFollowsTheLanguage) {
  auto& o = canvasObject->CreateChild("Reward");
  o.Add<engine::ui::Rect>().At({0, 0}, {900, 200});
  auto& label = o.Add<engine::ui::Label>();
  label.key = "win";
  label.tokens = {{"coins", "40"}};
  Layout();
  // The label was given only a key and tokens; its text is checked after a layout pass, here and
  // again after the switch to German.
  EXPECT_EQ(label.text, "Win 40 coins");
  Localization::Get().SetLanguage("de");
  Layout();
  EXPECT_EQ(label.text, "40 Münzen gewonnen");
}

// What reads a keyed caption before the first layout (a size check, a copy of its text) sees the table's
// text, not an empty one; the language still follows after.
TEST_F(LocalizationTest, KitCaptionsTakeTheirKeysTextAtOnce) {
  auto& card = kit::Card(*canvasObject, {.name = "Card"});
  const Label& title = kit::Title(card, {.key = "hello"});
  const Label& text = kit::Text(card, {.key = "win", .tokens = {{"coins", "40"}}});
  const Label& button =
      *kit::Button(card, {.name = "Ok", .key = "hello"}).object().GetInChildren<Label>(true);
  const Label& plain = kit::Title(card, {.text = "AS WRITTEN"});
  EXPECT_EQ(title.text, "Hello");
  EXPECT_EQ(text.text, "Win 40 coins");
  EXPECT_EQ(button.text, "Hello");
  EXPECT_EQ(plain.text, "AS WRITTEN");
  // A caption written out as plain text carries no key, so the switch to German below leaves it
  // alone.
  EXPECT_TRUE(plain.key.empty());
  Localization::Get().SetLanguage("de");
  Layout();
  EXPECT_EQ(title.text, "Hallo");
  EXPECT_EQ(text.text, "40 Münzen gewonnen");
  EXPECT_EQ(button.text, "Hallo");
  EXPECT_EQ(plain.text, "AS WRITTEN");
}

}  // namespace
