/*
 * Checks how link tags are taken out of label text and how a press on the visible text finds its
 * link again. Parsing gives the plain text plus a character range for each link. The opener maps a
 * point in the label to such a range and hands the address to the global URL opener, where a
 * recording handler replaces the platform. The click test works out its points from font advances
 * and the label's layout, so no pixel position is fixed in it.
 */
#include "core/services/HyperLinkOpener.h"

#include <gtest/gtest.h>

#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFixture.h"
#include "platform/links/UrlOpener.h"

namespace core::services {
namespace {

using engine::ui::Label;
using engine::ui::ParseLinks;

TEST(RichTextTest, LinkTagsComeOutAndKeepTheirRanges) {
  struct Case {
    const char* text;
    const char* plain;
    std::vector<std::tuple<std::string, size_t, size_t>> links;
  };
  // Ranges refer to the plain text, end exclusive, in characters and not bytes: "bé" covers 1 to 3
  // although é takes two bytes in UTF-8. An unclosed tag stays visible as text. A tag with an
  // empty address is removed but yields no link.
  const Case cases[] = {
      {"Read the <link=\"https://a.example/t\">terms</link>.",
       "Read the terms.",
       {{"https://a.example/t", 9, 14}}},
      {"<link=x>a</link><link='y'>bé</link>c", "abéc", {{"x", 0, 1}, {"y", 1, 3}}},
      {"open <link=\"x\">never closed", "open <link=\"x\">never closed", {}},
      {"empty <link=\"\">id</link>", "empty id", {}},
      {"no links", "no links", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseLinks(c.text);
    EXPECT_EQ(parsed.plain, c.plain);
    ASSERT_EQ(parsed.links.size(), c.links.size());
    for (size_t i = 0; i < c.links.size(); ++i) {
      EXPECT_EQ(parsed.links[i].id, std::get<0>(c.links[i]));
      EXPECT_EQ(parsed.links[i].begin, std::get<1>(c.links[i]));
      EXPECT_EQ(parsed.links[i].end, std::get<2>(c.links[i]));
    }
  }
}

class HyperLinkOpenerTest : public UiTest {
 protected:
  void TearDown() override {
    // The handler refers to a local of the test that no longer exists by now, so it must go before
    // anything else can open an address.
    platform::links::UrlOpener::Get().Reset();
    UiTest::TearDown();
  }
};

TEST_F(HyperLinkOpenerTest, AClickOnALinkOpensItsAddressAndOneBesideItNothing) {
  std::vector<std::string> opened;
  platform::links::UrlOpener::Get().SetHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  auto& o = canvasObject->CreateChild("Terms");
  o.Add<engine::ui::Rect>().At({0, 0}, {1000, 300}, {40, 100});
  auto& label =
      o.Add<Label>("Read the <link=\"https://rewards.example.com/terms\">terms</link> and\nmore", 60);
  label.horizontal = engine::ui::Align::start;
  label.wrap = true;
  auto& opener = o.Add<HyperLinkOpener>();
  Layout();
  ASSERT_EQ(label.text, "Read the terms and\nmore");
  const float size = label.fittedSize();
  // The advance of the text before a glyph, at the size the label really uses, gives that glyph's
  // x position.
  auto width = [&](const char* s) {
    float w = 0;
    for (char32_t c : engine::ui::DecodeUtf8(s)) w += engine::ui::Fonts::Get().Advance(c, size);
    return w;
  };
  // The block is centred vertically in the 300 high rect: a block 120 high would begin at 90.
  const float top = (300 - label.block().extent.y) / 2, line = label.block().lineHeight;
  const glm::vec2 onTerms{width("Read the ") + width("te"), top + line * 0.5f};
  EXPECT_EQ(opener.LinkAt(onTerms), "https://rewards.example.com/terms");
  EXPECT_EQ(opener.LinkAt({width("Re"), top + line * 0.5f}), std::nullopt);
  EXPECT_EQ(opener.LinkAt({width("Read the terms a"), top + line * 0.5f}), std::nullopt);
  EXPECT_EQ(opener.LinkAt({width("te"), top + line * 1.5f}), std::nullopt) << "the second line has no link";
  EXPECT_EQ(opener.LinkAt({onTerms.x, top - 5}), std::nullopt);

  // From label to screen: add the label's offset of (40, 100) in canvas units, then multiply by
  // the canvas scale.
  const glm::vec2 pixel = (glm::vec2(40, 100) + onTerms) * canvas->scale();
  Pointer({Down(pixel)});
  Pointer({Up(pixel)});
  EXPECT_EQ(opened, std::vector<std::string>{"https://rewards.example.com/terms"});
  const glm::vec2 beside = (glm::vec2(40, 100) + glm::vec2(width("R"), onTerms.y)) * canvas->scale();
  Pointer({Down(beside)});
  Pointer({Up(beside)});
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(opener.opened(), 1);
}

}  // namespace
}  // namespace core::services
