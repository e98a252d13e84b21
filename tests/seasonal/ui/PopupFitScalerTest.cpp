/*
 * Builds the packaged pop-ups at several screen sizes and checks that the fit scaler shrinks their
 * panels into the usable area. Show sets the screen, builds a template under the canvas and lays
 * out the scene, after which the tests read the panel's zoom and pixel box.
 */
#include "seasonal/ui/PopupFitScaler.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "seasonal/ui/SeasonalPopupTemplates.h"

namespace seasonal::ui {
namespace {

using engine::scene::Engine;
using engine::scene::Object;
using engine::ui::Box;
using engine::ui::Rect;

// Each packaged pop-up on a screen, laid out: its panel must lie inside 90 % of the safe width and below
// the reserved top band, whatever the screen's shape or notch.
class PopupFitScalerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Fit", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Fit");
    canvas_ = &Engine::Get().Active().Create("Canvas");
    canvas_->Add<engine::ui::Canvas>();
  }
  void TearDown() override {
    // The insets and the override are static and outlive the scene, so leaving them set would
    // change the layout in later tests.
    engine::ui::SafeArea::SetInsets({});
    PopupFitScaler::SafeAreaOverride.reset();
    Engine::Get().Reset();
  }
  Object& Show(const std::string& path, glm::vec2 screen) {
    // The screen size goes to Input as well as to Layout, so that code reading either one sees the
    // same screen.
    engine::input::Input::Get().SetScreenSize(screen);
    Object& root = canvas_->CreateChild(path);
    SeasonalPopupTemplates::Load(path)->build(root);
    engine::ui::Layout({&Engine::Get().Active()}, screen);
    return root;
  }
  Object* canvas_ = nullptr;
};

TEST_F(PopupFitScalerTest, EveryPopupFitsTheSafeAreaOfSmallAndNotchedScreens) {
  struct Case {
    glm::vec2 screen;
    engine::ui::Padding insets;  // pixels
  };
  const Case cases[] = {{{1080, 1920}, {}},
                        {{720, 1280}, {0, 90, 0, 60}},
                        {{1200, 1600}, {}},
                        {{1080, 2400}, {40, 160, 40, 120}}};
  for (const std::string path : {"SeasonalEvents/Popup_SeasonalIntro", "SeasonalEvents/Popup_SeasonalStreak",
                                 "SeasonalEvents/Popup_SeasonalOffer"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(path + " on " + std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
      // Insets have to be in place before Show, because Show already runs the layout that uses
      // them.
      engine::ui::SafeArea::SetInsets(c.insets);
      Object& root = Show(path, c.screen);
      Object* panel = root.Find("Panel");
      ASSERT_NE(panel, nullptr);
      const Rect& rect = *panel->Get<Rect>();
      const float ppu = rect.scale();
      const Box px = rect.PixelBox();
      const float safeW = c.screen.x - c.insets.left - c.insets.right;
      const float safeH = c.screen.y - c.insets.top - c.insets.bottom;
      // The scaler may shrink a panel but not enlarge it. The small excess allows for float
      // rounding.
      EXPECT_LT(rect.zoom, 1.0001f);
      // On 1080x1920 without insets the limit is 972 pixels, plus half a pixel for rounding.
      EXPECT_LE(px.Size().x, safeW * 0.9f + 0.5f);
      // Pixel y grows downwards, so min.y is the panel's top edge. On 1080x1920 without insets the
      // band ends at 1920 * 0.08 = 153.6.
      EXPECT_GE(px.min.y, c.insets.top + safeH * 0.08f - 0.5f) << "under the top band";
      EXPECT_LE(px.max.y, c.screen.y - c.insets.bottom + 0.5f);
      EXPECT_FLOAT_EQ(panel->Get<PopupFitScaler>()->FitScale(), rect.zoom);
      EXPECT_GT(ppu, 0);
      // The pop-up is destroyed and a zero-length frame run, so the next case starts without it
      // and without time passing.
      root.Destroy();
      Engine::Get().Frame(0);
    }
  }
}

TEST_F(PopupFitScalerTest, OverrideReplacesTheScreensSafeArea) {
  Object& root = Show("SeasonalEvents/Popup_SeasonalIntro", {1080, 1920});
  const float full = root.Find("Panel")->Get<Rect>()->zoom;
  PopupFitScaler::SafeAreaOverride = PopupFitScaler::Area{0, 0.25f, 1, 0.5f};  // the middle half
  // The zoom changes only with a new layout. The earlier value was copied out as a number, so both
  // can be compared.
  engine::ui::Layout({&Engine::Get().Active()}, {1080, 1920});
  EXPECT_LT(root.Find("Panel")->Get<Rect>()->zoom, full * 0.6f);
}

}  // namespace
}  // namespace seasonal::ui
