#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

using namespace engine::ui;

namespace {

float WidthOf(const std::u32string& s, float size) {
  float w = 0;
  for (char32_t c : s) w += Fonts::Get().Advance(c, size);
  return w;
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"),
            (std::u32string{U'a', 0xE9, 0x65E5, 0x1F600}));
  EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\x80z"), (std::u32string{0xFFFD, U'z'}));
}

TEST(TextLayoutTest, WrapsAtSpacesBetweenCjkAndInsideOverlongWords) {
  const float size = 50;
  struct Case {
    const char* text;
    float widthInChars;  // the line width, in widths of "n"
    std::vector<std::u32string> lines;
  } cases[] = {
      {"one two three", 8, {U"one two", U"three"}},
      {"one\ntwo", 40, {U"one", U"two"}},
      {"nnnnnnnnnn", 4, {U"nnnn", U"nnnn", U"nn"}},
      {"nnn-nnnn", 5, {U"nnn-", U"nnnn"}},
  };
  const float n = Fonts::Get().Advance(U'n', size);
  for (const Case& c : cases) {
    const TextBlock b = LayoutText(c.text, size, c.widthInChars * n + 0.01f, true);
    ASSERT_EQ(b.lines.size(), c.lines.size()) << c.text;
    for (size_t i = 0; i < b.lines.size(); ++i) {
      EXPECT_EQ(b.lines[i].text, c.lines[i]) << c.text;
      EXPECT_LE(b.lines[i].width, c.widthInChars * n + 0.01f) << c.text;
    }
    EXPECT_FLOAT_EQ(b.extent.y, b.lineHeight * c.lines.size());
    EXPECT_EQ(b.brokeWord, std::string(c.text) == "nnnnnnnnnn") << c.text;
  }
  // Ideographs break between any two of them; a katakana word goes to the next line whole, and one
  // longer than the line counts as a broken word, so that a label shrinks before it splits one.
  const std::u32string cjk = U"日本語のテキスト";
  const float w = WidthOf(cjk.substr(0, 3), size) + 0.01f;
  const TextBlock b = LayoutText("日本語の漢字", size, w, true);
  ASSERT_EQ(b.lines.size(), 2u);
  EXPECT_EQ(b.lines[0].text, U"日本語");
  EXPECT_FALSE(b.brokeWord);
  const TextBlock word = LayoutText("日本語のテキスト", size, WidthOf(cjk.substr(0, 5), size) + 0.01f, true);
  ASSERT_EQ(word.lines.size(), 2u);
  EXPECT_EQ(word.lines[0].text, U"日本語の");
  EXPECT_EQ(word.lines[1].text, U"テキスト");
  EXPECT_FALSE(word.brokeWord);
  EXPECT_TRUE(LayoutText("日本語のテキスト", size, w, true).brokeWord);
  // So does one character left alone on the last line.
  const TextBlock alone = LayoutText("受け取る", size, WidthOf(U"受け取", size) + 0.01f, true);
  ASSERT_EQ(alone.lines.size(), 2u);
  EXPECT_TRUE(alone.brokeWord);
  // A full stop never begins a line: the ideograph before it comes along.
  const TextBlock stop = LayoutText("日本語。", size, w, true);
  ASSERT_EQ(stop.lines.size(), 2u);
  EXPECT_EQ(stop.lines[0].text, U"日本");
  EXPECT_EQ(stop.lines[1].text, U"語。");
}

TEST(FontsTest, EachGlyphComesFromTheFirstFaceThatHasIt) {
  if (!Fonts::Get().Available()) GTEST_SKIP() << "no interface fonts installed";
  EXPECT_EQ(Fonts::Get().FaceOf(U'A'), Fonts::primary);
  EXPECT_EQ(Fonts::Get().FaceOf(U'日'), Fonts::cjk);
  EXPECT_EQ(Fonts::Get().FaceOf(U'\U0001F600'), Fonts::emoji);
  EXPECT_GT(Fonts::Get().Advance(U'W', 60), Fonts::Get().Advance(U'i', 60));
  EXPECT_FLOAT_EQ(Fonts::Get().Advance(U'W', 120), 2 * Fonts::Get().Advance(U'W', 60));
}

TEST_F(UiTest, LabelShrinksToFitDownToItsMinimum) {
  auto& o = canvasObject->CreateChild("Caption");
  o.Add<Rect>().At({0, 0}, {400, 100});
  auto& label = o.Add<Label>("CONGRATULATIONS", 80);
  Layout();
  EXPECT_FLOAT_EQ(label.fittedSize(), 80);  // no shrinking asked
  EXPECT_FALSE(label.Fits());

  label.shrinkToFit = true;
  label.minFontSize = 10;
  Layout();
  EXPECT_LT(label.fittedSize(), 80);
  EXPECT_TRUE(label.Fits());
  EXPECT_LE(label.block().extent.x, 400);
  // The largest size that fits: one step up would not.
  const float up = label.fittedSize() + std::max(1.0f, label.fittedSize() * 0.04f) + 0.5f;
  EXPECT_GT(LayoutText(label.text, up, 400, false).extent.x, 400);

  label.minFontSize = 70;
  Layout();
  EXPECT_FLOAT_EQ(label.fittedSize(), 70);
  EXPECT_FALSE(label.Fits());

  label.text = "OK";  // short text keeps its size
  Layout();
  EXPECT_FLOAT_EQ(label.fittedSize(), 80);
  EXPECT_TRUE(label.Fits());
}

TEST_F(UiTest, WrappedLabelShrinksUntilItsLinesFitTheHeight) {
  auto& o = canvasObject->CreateChild("Body");
  o.Add<Rect>().At({0, 0}, {500, 200});
  auto& label = o.Add<Label>("Win every fight of the day to open the golden chest", 60);
  label.wrap = true;
  label.shrinkToFit = true;
  label.minFontSize = 20;
  Layout();
  EXPECT_TRUE(label.Fits());
  EXPECT_GT(label.block().lines.size(), 1u);
  EXPECT_LE(label.block().extent.y, 200);
  for (const TextLine& line : label.block().lines) EXPECT_LE(line.width, 500.01f);
}

// A single long word in a two-line box shrinks onto one line rather than splitting its letters.
TEST_F(UiTest, WrappedLabelShrinksBeforeItBreaksAWord) {
  auto& o = canvasObject->CreateChild("Claim");
  o.Add<Rect>().At({0, 0}, {300, 200});
  auto& label = o.Add<Label>("ABHOLEN", 100);
  label.wrap = true;
  label.shrinkToFit = true;
  label.minFontSize = 10;
  Layout();
  EXPECT_TRUE(label.Fits());
  EXPECT_FALSE(label.block().brokeWord);
  EXPECT_EQ(label.block().lines.size(), 1u);
  EXPECT_LT(label.fittedSize(), 100);
}

// A row of captions takes the smallest size any of them fits at; a hidden or empty one takes no part,
// the row grows again when its longest text gets shorter (a change of language), and one that leaves
// the row is capped no more.
TEST_F(UiTest, FitGroupGivesARowTheSmallestFitOfItsMembers) {
  auto& row = canvasObject->CreateChild("Tabs");
  row.Add<Rect>().At({0, 0}, {900, 100});
  row.Add<FitGroup>("tab");
  std::vector<Label*> labels;
  for (const char* text : {"HOME", "SHOP", "AUFGABEN", "", "BANKBANKBANKBANK"}) {
    auto& cell = row.CreateChild(std::string("Cell") + std::to_string(labels.size()));
    cell.Add<Rect>().At({0, 0}, {150, 60}, {160.0f * static_cast<float>(labels.size()), 0});
    auto& caption = cell.CreateChild("Caption");
    caption.Add<Rect>().Fill();
    auto& label = caption.Add<Label>(text, 40);
    label.shrinkToFit = true;
    label.minFontSize = 10;
    label.fitGroup = "tab";
    labels.push_back(&label);
  }
  // Under the row but not of its group: keeps its own size.
  auto& badge = labels[0]->object().CreateChild("Badge").Add<Label>("12", 40);
  badge.object().Add<Rect>().At({0, 0}, {150, 60});
  labels[4]->object().parent()->SetActive(false);
  Layout();
  EXPECT_LT(labels[2]->ownSize(), 40);
  EXPECT_FLOAT_EQ(labels[0]->ownSize(), 40);
  for (const Label* l : {labels[0], labels[1], labels[2]}) {
    EXPECT_FLOAT_EQ(l->fittedSize(), labels[2]->ownSize()) << l->text;
    EXPECT_TRUE(l->Fits()) << l->text;
  }
  EXPECT_FLOAT_EQ(row.Get<FitGroup>()->size(), labels[2]->ownSize());
  EXPECT_FLOAT_EQ(badge.fittedSize(), 40);

  labels[4]->object().parent()->SetActive(true);
  Layout();
  EXPECT_LT(labels[4]->ownSize(), labels[2]->ownSize());
  EXPECT_FLOAT_EQ(labels[0]->fittedSize(), labels[4]->ownSize());

  const float before = labels[0]->fittedSize();
  labels[4]->text = "LIGA";
  labels[2]->text = "QUESTS";
  Layout();
  const float shared = labels[2]->ownSize();
  EXPECT_GT(shared, before);
  for (const Label* l : {labels[0], labels[1], labels[2], labels[4]})
    EXPECT_FLOAT_EQ(l->fittedSize(), shared) << l->text;

  // One moved out of the row (a row that turns into a column) has its own size again.
  labels[2]->text = "AUFGABEN";
  Layout();
  labels[1]->object().parent()->SetParent(canvasObject);
  Layout();
  EXPECT_FLOAT_EQ(labels[1]->fittedSize(), 40);
  EXPECT_LT(labels[0]->fittedSize(), 40);
}

}  // namespace
