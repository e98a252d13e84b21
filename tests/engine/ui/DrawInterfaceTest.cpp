#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/kit/Kit.h"

using namespace engine::ui;
using engine::scene::Object;

namespace {

// Draws a kit screen offscreen and reads the pixels back. INKCART_SNAPSHOT_DIR keeps the picture.
class DrawInterfaceTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    snapshot = Snapshot::Open(glm::ivec2(Screen()));
    SetScreen(Screen());
    if (!snapshot) GTEST_SKIP() << "no offscreen GL context";
  }
  void TearDown() override {
    snapshot.reset();
    UiTest::TearDown();
  }
  std::vector<uint8_t> Draw(const std::string& name) {
    snapshot->Clear(kit::palette::ink);
    DrawInterface(scenes(), snapshot->size());
    if (const char* dir = std::getenv("INKCART_SNAPSHOT_DIR"))
      snapshot->SavePng((std::filesystem::path(dir) / (name + ".png")).string());
    return snapshot->Pixels();
  }
  glm::vec4 At(const std::vector<uint8_t>& px, glm::vec2 pixel) {
    return snapshot->PixelAt(glm::ivec2(pixel), px);
  }
  static void ExpectColor(glm::vec4 got, Color want, float tolerance = 0.03f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i;
  }
  virtual glm::vec2 Screen() const { return {540, 960}; }
  std::unique_ptr<Snapshot> snapshot;
};

class DrawAtAspect : public DrawInterfaceTest, public ::testing::WithParamInterface<glm::vec2> {
  glm::vec2 Screen() const override { return GetParam(); }
};

TEST_P(DrawAtAspect, DrawsCardsButtonsEdgesAndOutlinedText) {
  Object& screen = kit::Screen(*canvasObject, "WinScreen");
  kit::TopPanel(screen, {{"Coins", "icons/coin.svg", "1 250"}, {"Gems", "icons/gem.svg", "38"}});
  Object& card = kit::Card(screen, {.name = "WinCard"});
  kit::Title(card, {.text = "YOU WIN"});
  kit::Text(card, {.text = "Your cart broke the enemy in 12 seconds. 日本語 ✨"});
  kit::Button(card, {.name = "NextButton", .text = "NEXT", .style = kit::Style::go, .onClick = [] {}});
  kit::Button(card, {.name = "DoubleButton",
                     .text = "x2",
                     .style = kit::Style::video,
                     .onClick = [] {},
                     .icon = "icons/video.svg"});
  kit::TabBar(screen, {{"HomeTab", "icons/home.svg", "HOME", {}},
                       {"ShopTab", "icons/shop.svg", "SHOP", {}},
                       {"LeagueTab", "icons/league.svg", "LEAGUE", {}},
                       {"QuestsTab", "icons/quests.svg", "QUESTS", {}}});
  const auto pixels = Draw("win-screen-" + std::to_string(int(GetParam().y)));

  const Box next = card.Find("NextButton")->Get<Rect>()->PixelBox();
  ExpectColor(At(pixels, {next.min.x + 20, next.Center().y}), kit::palette::go);
  // The lower edge is the same green, darker.
  const glm::vec4 edge = At(pixels, {next.min.x + 30, next.max.y - 3});
  EXPECT_LT(edge.g, kit::palette::go.g - 0.1f);
  EXPECT_GT(edge.g, edge.r);
  // Corners are rounded: the box's very corner shows the card behind.
  ExpectColor(At(pixels, next.min + glm::vec2(1)), kit::palette::paper, 0.08f);
  ExpectColor(At(pixels, {20, 480}), kit::palette::ink);  // outside the card

  // The title is white type with a dark outline somewhere in its box.
  const Box title = card.Find("Title")->Get<Rect>()->PixelBox();
  int white = 0, dark = 0;
  for (float y = title.min.y; y < title.max.y; y += 1)
    for (float x = title.min.x; x < title.max.x; x += 1) {
      const glm::vec4 c = At(pixels, {x, y});
      white += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
      dark += c.r < 0.2f && c.g < 0.2f && c.b < 0.3f;
    }
  EXPECT_GT(white, 300);
  EXPECT_GT(dark, 300);
}

INSTANTIATE_TEST_SUITE_P(Aspects, DrawAtAspect, ::testing::Values(glm::vec2(540, 960), glm::vec2(540, 1260)));

TEST_F(DrawInterfaceTest, PressedButtonSinksOntoItsEdge) {
  Object& card = kit::Card(*canvasObject, {.name = "Card", .size = {920, 600}});
  auto& button =
      kit::Button(card, {.name = "Go", .text = "GO", .style = kit::Style::enemy, .onClick = [] {}});
  Layout();
  const Box up = button.rect()->PixelBox();
  Pointer({Down(up.Center())});
  const auto pixels = Draw("pressed");
  const float sink = button.sinkDepth * canvas->scale();
  // The top rows of the button's resting place show the card now; just below them the red face starts.
  ExpectColor(At(pixels, {up.Center().x, up.min.y + sink * 0.3f}), kit::palette::paper, 0.08f);
  ExpectColor(At(pixels, {up.min.x + 25, up.min.y + sink + 12}), kit::palette::enemy, 0.05f);
  Pointer({Up(up.Center())});
}

TEST_F(DrawInterfaceTest, ScrollViewClipsItsContent) {
  Object& view = Panel(*canvasObject, "View", {100, 1200}, {600, 300});
  view.Get<Image>()->color = kit::palette::night;
  auto& scroll = view.Add<ScrollView>();
  Object& content = Panel(view, "Content", {0, 0}, {0, 0});
  content.Get<Image>()->color = kit::palette::coin;
  scroll.content = content.Get<Rect>();
  scroll.content->size = {0, 900};  // three times the viewport
  const auto pixels = Draw("clipped");
  ExpectColor(At(pixels, {200, 620}), kit::palette::coin);  // inside the viewport
  ExpectColor(At(pixels, {200, 800}), kit::palette::ink);   // content below the viewport is cut off
}

// Outlines of every width reach as far as the ring of offset copies they stand for: outlineWidth design
// units beyond the glyph's edge (to a pixel), and no further.
TEST_F(DrawInterfaceTest, TextOutlineReachesItsWidthAroundTheGlyph) {
  for (float width : {8.0f, 14.0f, 30.0f}) {
    Object& o = canvasObject->CreateChild("Bar");
    o.Add<Rect>().At({0, 0}, {400, 400}, {300, 600});
    auto& label = o.Add<Label>("I", 110);
    label.color = kit::palette::white;
    label.outlineColor = kit::palette::coin;
    label.outlineWidth = width;
    const auto pixels = Draw("outline-" + std::to_string(int(width)));
    const Box box = o.Get<Rect>()->PixelBox();
    const float y = box.Center().y, reach = width * canvas->scale();
    float edge = box.max.x;  // the white glyph's left edge on the middle row
    for (float x = box.min.x; x < box.max.x && edge == box.max.x; x += 1)
      if (glm::vec3 c = At(pixels, {x, y}); c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) edge = x;
    ASSERT_LT(edge, box.max.x) << width;
    ExpectColor(At(pixels, {edge - 1 - reach * 0.6f, y}), kit::palette::coin, 0.1f);
    ExpectColor(At(pixels, {edge - reach - 3, y}), kit::palette::ink, 0.1f);
    o.Destroy();
    engine::scene::Engine::Get().Frame(0);
  }
}

// A turned caption turns as one, outline and all: a wide word stood on its end covers a tall strip
// about its box's centre, and nothing of the row it lay along.
TEST_F(DrawInterfaceTest, ATurnedCaptionTurnsAboutItsCentre) {
  if (!Fonts::Get().Available()) GTEST_SKIP() << "no interface fonts installed";
  Object& o = canvasObject->CreateChild("Turned");
  o.Add<Rect>().At({0, 0}, {700, 700}, {190, 600});
  auto& label = o.Add<Label>("MMMMM", 120);
  label.color = kit::palette::white;
  label.outlineColor = kit::palette::coin;
  label.outlineWidth = 8;
  // Any lit pixel within a few pixels of `at` along the line it should lie on: letters have gaps.
  auto lit = [&](const std::vector<uint8_t>& px, glm::vec2 at, glm::vec2 along) {
    for (float d = -8; d <= 8; d += 1)
      if (glm::vec3(At(px, at + along * d)).r > 0.8f) return true;
    return false;
  };
  const auto flat = Draw("turned-0");
  const glm::vec2 c = o.Get<Rect>()->PixelBox().Center(), x{1, 0}, y{0, 1};  // laid out by the drawing
  const float reach = 50 * canvas->scale() * 1.5f;  // a letter and a half from the middle
  EXPECT_TRUE(lit(flat, {c.x - reach, c.y}, x));
  EXPECT_FALSE(lit(flat, {c.x, c.y - reach * 2}, y));
  label.rotation = 90;
  const auto turned = Draw("turned-90");
  EXPECT_FALSE(lit(turned, {c.x - reach * 2, c.y}, x));
  EXPECT_TRUE(lit(turned, {c.x, c.y - reach}, y));
}

// The interface draws by kind of fill, not in the order painted: whatever overlaps must still cover
// what was painted before it. A caption under a card, an icon under a card and a card under an icon.
TEST_F(DrawInterfaceTest, LaterWidgetsCoverEarlierOnesOfAnotherFill) {
  Object& caption = canvasObject->CreateChild("Caption");
  caption.Add<Rect>().At({0, 0}, {400, 200}, {100, 200});
  caption.Add<Label>("WWWW", 150).color = kit::palette::white;
  Object& icon = canvasObject->CreateChild("Icon");
  icon.Add<Rect>().At({0, 0}, {200, 200}, {600, 200});
  icon.Add<Image>().texture = "icons/coin.svg";
  Object& cover = Panel(*canvasObject, "Cover", {80, 180}, {800, 240});
  cover.Get<Image>()->color = kit::palette::night;
  Panel(*canvasObject, "Under", {580, 580}, {240, 240}).Get<Image>()->color = kit::palette::enemy;
  Object& top = canvasObject->CreateChild("Top");
  top.Add<Rect>().At({0, 0}, {200, 200}, {600, 600});
  top.Add<Image>().texture = "icons/coin.svg";
  const auto pixels = Draw("fill-order");
  const Box covered = cover.Get<Rect>()->PixelBox();
  for (float y = covered.min.y + 2; y < covered.max.y - 2; y += 3)
    for (float x = covered.min.x + 2; x < covered.max.x - 2; x += 3)
      ExpectColor(At(pixels, {x, y}), kit::palette::night, 0.01f);
  const glm::vec4 coin = At(pixels, top.Get<Rect>()->PixelBox().Center());
  EXPECT_GT(coin.r, coin.b + 0.3f);  // the coin, not the red card beneath it
  EXPECT_GT(coin.g, 0.5f);
}

// A rounded shape draws its corners, its edge bands and its inside apart. Wherever the outline and the
// corners leave the fill, it is the fill colour exactly: no seam, gap or step where the parts meet. A
// card, a pill whose corners meet, a plain square and a wide soft corner on a thin outline.
TEST_F(DrawInterfaceTest, RoundedShapesFillBetweenTheirPartsWithoutASeam) {
  struct Case {
    glm::vec2 size;
    float radius, outline;
  };
  const Case cases[] = {{{600, 400}, 60, 10}, {{500, 100}, 50, 6}, {{300, 300}, 0, 0}, {{400, 300}, 120, 3}};
  Object& shape = Panel(*canvasObject, "Shape", {0, 0}, {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << " radius " << c.radius);
    shape.Get<Rect>()->At({0, 0}, c.size, {101, 303});
    Image& image = *shape.Get<Image>();
    image.color = kit::palette::coin;
    image.cornerRadius = c.radius;
    image.outlineWidth = c.outline;
    image.outlineColor = kit::palette::night;
    const auto pixels = Draw("rim" + std::to_string(static_cast<int>(c.size.x)));
    const Box box = shape.Get<Rect>()->PixelBox();
    const float k = canvas->scale(), band = c.outline * k + 2, corner = std::max(c.radius * k + 1, band);
    int wrong = 0;
    for (float y = box.min.y + band; y < box.max.y - band; y += 1)
      for (float x = box.min.x + band; x < box.max.x - band; x += 1) {
        const bool inCorner = (x < box.min.x + corner || x > box.max.x - corner) &&
                              (y < box.min.y + corner || y > box.max.y - corner);
        if (inCorner) continue;
        const glm::vec4 got = At(pixels, {x, y});
        for (int i = 0; i < 3; ++i) wrong += std::abs(got[i] - kit::palette::coin[i]) > 0.01f;
      }
    EXPECT_EQ(wrong, 0);
    if (c.outline > 0) {
      const glm::vec2 mid = box.Center();
      const float o = c.outline * k * 0.5f;  // halfway through the outline
      for (glm::vec2 p : {glm::vec2(box.min.x + o, mid.y), glm::vec2(mid.x, box.min.y + o),
                          glm::vec2(box.max.x - o, mid.y), glm::vec2(mid.x, box.max.y - o)}) {
        SCOPED_TRACE(testing::Message() << "outline at " << p.x << "," << p.y);
        ExpectColor(At(pixels, p), kit::palette::night, 0.05f);
      }
    }
  }
}

// Switching through several CJK languages needs more glyphs than one texture holds; the rest go on
// further textures instead of being left out.
TEST_F(DrawInterfaceTest, GlyphsBeyondOneTextureStillDraw) {
  if (!Fonts::Get().Available()) GTEST_SKIP() << "no interface fonts installed";
  std::string many;  // 1500 ideographs (two textures), three bytes each in UTF-8
  for (char32_t c = 0x4E00; c < 0x4E00 + 1500; ++c)
    many += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))};
  Object& o = canvasObject->CreateChild("Wall");
  o.Add<Rect>().At({0, 0}, {1080, 1920});
  auto& label = o.Add<Label>(many, 20);
  label.wrap = true;
  Draw("many-glyphs");
  EXPECT_EQ(InterfaceGlyphsDropped(), 0);
  o.Destroy();
  engine::scene::Engine::Get().Frame(0);
}

}  // namespace
