#include "playtest/LayoutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

using namespace engine::ui;
using engine::scene::Object;

namespace {

// A button with a hint crossing it, a card with a text on it and one across its edge, a badge that stands
// on the button by design, a text past the right edge, a tiny text, a bar whose count crosses its fill's
// edge (as a bar's count does) and whose second text spills out of it, and a sheet that covers the left part.
class LayoutChecksTest : public UiTest {
 protected:
  Label& Text(Object& parent, const std::string& name, const std::string& text, glm::vec2 topLeft,
              glm::vec2 size, float fontSize = 60) {
    auto& o = parent.CreateChild(name);
    o.Add<Rect>().At({0, 0}, size, topLeft);
    return o.Add<Label>(text, fontSize);
  }
  std::vector<std::string> Faults() {
    Layout();
    auto faults = playtest::LayoutFaults();
    std::sort(faults.begin(), faults.end());
    return faults;
  }
};

TEST_F(LayoutChecksTest, NamesWhatAPlayerWouldSeeWrongAndOnlyWhatIsOnTop) {
  if (!Fonts::Get().Available()) GTEST_SKIP() << "no fonts on this machine";
  Object& play = Panel(*canvasObject, "Play", {100, 100}, {300, 120});
  play.Add<Button>();
  Text(play, "Caption", "PLAY", {0, 0}, {300, 120});  // a button's own caption is no collision
  Text(*canvasObject, "Hint", "TAP", {300, 120}, {200, 80});
  Object& card = Panel(*canvasObject, "Card", {100, 600}, {800, 300});
  card.Get<Image>()->raycastTarget = false;
  Text(*canvasObject, "OnCard", "FINE", {200, 650}, {300, 100});
  Text(*canvasObject, "Across", "CROSSING", {700, 800}, {400, 100});
  Text(*canvasObject, "Far", "EDGE", {1000, 1200}, {300, 100});
  Text(*canvasObject, "Tiny", "tiny", {100, 1400}, {300, 100}, 20);
  Object& badge = Panel(play, "Badge", {260, -20}, {80, 80});
  badge.Get<Rect>()->overlay = true;
  Text(badge, "Count", "3", {0, 0}, {80, 80});
  Object& bar = Panel(*canvasObject, "Bar", {100, 1600}, {600, 80});
  Panel(bar, "Fill", {0, 0}, {300, 80});
  Text(bar, "Count", "6 / 15", {0, 0}, {600, 80});
  Text(bar, "Spill", "MORE", {0, 40}, {200, 100});

  EXPECT_EQ(Faults(),
            (std::vector<std::string>{"edge Canvas/Far(EDGE)", "overlap Bar/Fill / Bar/Spill(MORE)",
                                      "overlap Canvas/Card / Canvas/Across(CROSSING)",
                                      "overlap Canvas/Play / Canvas/Hint(TAP)", "small Canvas/Tiny(tiny)"}));

  Object& sheet = Panel(*canvasObject, "Sheet", {0, 0}, {1080, 500});  // a dialog over the button and hint
  Text(sheet, "Title", "DIALOG", {100, 100}, {800, 200});
  EXPECT_EQ(Faults(), (std::vector<std::string>{"edge Canvas/Far(EDGE)", "overlap Bar/Fill / Bar/Spill(MORE)",
                                                "overlap Canvas/Card / Canvas/Across(CROSSING)",
                                                "small Canvas/Tiny(tiny)"}));
  sheet.SetActive(false);
  badge.Get<Rect>()->overlay = false;
  EXPECT_NE(std::find(Faults().begin(), Faults().end(), "overlap Play/Badge / Canvas/Hint(TAP)"),
            Faults().end());
}

}  // namespace
