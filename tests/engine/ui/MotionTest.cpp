/*
 * Runs gradients, zoom and fade tweens, and interface particles through real engine frames and
 * checks the values they leave behind. Time advances in fixed steps, so each duration corresponds
 * to a known number of frames. The tween tests read the zoom and alpha that drawing uses, and the
 * particle test compares the live particles with the child objects that stand for them.
 */
#include <gtest/gtest.h>
#include <glm/vector_relational.hpp>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Group.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleImages.h"

using namespace engine::ui;

namespace {

// One step is 1/60 s, so a 0.2 s tween takes about 12 frames.
void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
  const Gradient g{{{0.2f, Color{0, 0, 0, 1}}, {0.6f, Color{1, 0, 0, 1}}, {1, Color{1, 1, 0, 1}}}};
  auto near = [](Color a, Color b) { return glm::all(glm::lessThan(glm::abs(a - b), Color{1e-5f})); };
  EXPECT_TRUE(near(g.At(0), Color{0, 0, 0, 1}));
  // Halfway between the keys at 0.2 and 0.6, so red is halfway from 0 to 1.
  EXPECT_TRUE(near(g.At(0.4f), Color{0.5f, 0, 0, 1}));
  EXPECT_TRUE(near(g.At(0.8f), Color{1, 0.5f, 0, 1}));
  EXPECT_TRUE(near(g.At(2), Color{1, 1, 0, 1}));
  // Without keys the gradient gives 1 in every channel, which is opaque white.
  EXPECT_EQ(Gradient{}.At(0.5f), Color{1});
}

TEST_F(UiTest, ZoomAndFadeTweensDriveWhatIsDrawnAndEndWithTheObject) {
  auto& o = Panel(*canvasObject, "Box", {100, 100}, {200, 200});
  auto& group = o.Add<Group>();
  group.alpha = 0;
  Zoom(*o.Get<Rect>(), 0.5f, 0.2f);
  Fade(group, 1, 0.2f).SetDelay(0.1f);
  // Five frames are about 0.083 s, short of the 0.1 s delay; the 30 after them pass the fade's end
  // at 0.3 s.
  Frames(5);
  EXPECT_EQ(group.alpha, 0);  // still waiting out its delay
  Frames(30);
  EXPECT_FLOAT_EQ(o.Get<Rect>()->zoom, 0.5f);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  Layout();
  EXPECT_NEAR(o.Get<Rect>()->CanvasBox().Size().x, 100, 1e-3);  // zoomed about the pivot
  // This tween lasts a second and only two frames follow, so a count of zero means it ended with
  // its object, not by running out.
  Zoom(*o.Get<Rect>(), 1, 1);
  o.Destroy();
  Frames(2);
  EXPECT_EQ(engine::tween::Tweens::Of(scene()).Count(), 0u);
}

TEST_F(UiTest, APunchZoomKicksOutAndLandsOnItsStart) {
  auto& o = Panel(*canvasObject, "Badge", {100, 100}, {200, 200});
  auto& rect = *o.Get<Rect>();
  rect.zoom = 1.5f;
  PunchZoom(rect, 0.8f, 0.3f, {.vibrato = 1, .elasticity = 0.5f});
  float most = rect.zoom;
  // Twenty frames outlast the 0.3 s punch, and sampling each one catches the peak wherever it
  // falls; 1.9 is half the 0.8 kick above the start of 1.5.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    most = std::max(most, rect.zoom);
  }
  EXPECT_GT(most, 1.9f);
  EXPECT_FLOAT_EQ(rect.zoom, 1.5f);
}

// Menu particles are drawn by the interface only: the world's cameras would draw them in design units.
TEST_F(UiTest, ParticleImagesDrawTheSystemAsDotsThatTheWorldNeverDraws) {
  auto& o = Panel(*canvasObject, "Sparks", {500, 500}, {10, 10});
  auto& ps = o.Add<engine::render::ParticleSystem>();
  ps.settings.burst = 5;
  ps.settings.loop = false;
  ps.settings.gravity = {0, 0, 0};
  o.Add<ParticleImages>();
  Frames(1);
  ps.Play();
  Frames(3);
  // The system is disabled, which keeps it out of the world's draw list, yet it still holds its
  // five particles.
  EXPECT_FALSE(ps.enabled());
  EXPECT_TRUE(engine::render::DrawList::Gather(scenes()).particles.empty());
  ASSERT_EQ(ps.Particles().size(), 5u);
  int live = 0;
  // Each live particle shows as one active child; dots without a particle are inactive, so only
  // active ones count.
  for (const auto& child : o.children()) live += child->activeSelf() ? 1 : 0;
  EXPECT_EQ(live, 5);
  const glm::vec2 at = o.children().front()->Get<Rect>()->position;
  const glm::vec3 p = ps.Particles().front().position - o.transform.Position();
  EXPECT_EQ(at, glm::vec2(p.x, -p.y));  // the particles' up is the screen's up
  Frames(90);                           // all have died
  for (const auto& child : o.children()) EXPECT_FALSE(child->activeSelf());
}

}  // namespace
