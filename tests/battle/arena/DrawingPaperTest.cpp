/*
 * Checks the sheet of paper shown behind the drawing: while it is visible the scene's fog is off,
 * and hiding it brings the fog back. LoadPaper builds a scene with fog on and runs its first
 * frames, so the tests see the state after the component has started. Feature flags have to be set
 * before that call. The ruled mesh is checked on its own, without a scene.
 */
#include "battle/arena/DrawingPaper.h"

#include <gtest/gtest.h>

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "support/FlagScope.h"

using battle::arena::DrawingBackgroundTest;
using core::config::WorldConfig;
using engine::render::Environment;
using engine::scene::Engine;

namespace {

// The paper in a scene whose look has fog on, after its first frames.
struct Paper {
  DrawingBackgroundTest* background = nullptr;
  engine::scene::Object* sheet = nullptr;
};

// The scene callback fills the local paper by reference, so the scene must be loaded before this
// returns. The pointers it hands back belong to the scene and last until the next Reset.
Paper LoadPaper() {
  Paper paper;
  Engine::Get().Reset();
  Engine::Get().RegisterScene("Draw", [&](engine::scene::Scene& scene) {
    Environment::Of(scene).fog = true;
    auto& root = scene.Create("DrawingBackground");
    paper.sheet = &root.CreateChild("Paper");
    auto& renderer = paper.sheet->Add<engine::render::MeshRenderer>();
    paper.background = &root.Add<DrawingBackgroundTest>();
    paper.background->meshRenderer = renderer;
  });
  Engine::Get().LoadScene("Draw");
  for (int i = 0; i < 3; ++i) Engine::Get().Frame(1 / 60.0f);
  return paper;
}

TEST(DrawingBackgroundTestTest, ShownWithoutFogUntilHiddenThenTheLooksFogReturns) {
  support::FlagScope flags;
  Paper paper = LoadPaper();
  auto& env = Environment::Of(Engine::Get().Active());
  EXPECT_TRUE(paper.sheet->activeSelf());
  EXPECT_FALSE(env.fog);
  paper.background->Hide();
  EXPECT_FALSE(paper.sheet->activeSelf());
  // The fog is back as soon as Hide returns, without waiting for a frame; the frame below then
  // proves the component does not switch it off again.
  EXPECT_TRUE(env.fog);
  Engine::Get().Frame(1 / 60.0f);
  EXPECT_TRUE(env.fog) << "a hidden paper holds no fog off";
  Engine::Get().Reset();
}

TEST(DrawingBackgroundTestTest, FeatureOffHidesThePaperAndLeavesTheFog) {
  support::FlagScope flags;
  flags.Set<WorldConfig>([](auto& c) { c.drawingBackground = false; });
  Paper paper = LoadPaper();
  EXPECT_FALSE(paper.sheet->activeSelf());
  // Fog on here means the component never touched it, since the scene was built with it on.
  EXPECT_TRUE(Environment::Of(Engine::Get().Active()).fog);
  Engine::Get().Reset();
}

// Ruled in square cells: a line every cell both ways, none sticking out past the sheet's edges.
TEST(DrawingBackgroundTestTest, PaperIsRuledInSquareCells) {
  const auto mesh = DrawingBackgroundTest::Paper({.width = 6, .height = 4, .cell = 1, .line = 0.1f});
  // Bounds of exactly 6 by 4 show that the lines, which have a width of their own, stay within the
  // sheet.
  EXPECT_FLOAT_EQ(mesh.BoundsMax().x - mesh.BoundsMin().x, 6);
  EXPECT_FLOAT_EQ(mesh.BoundsMax().y - mesh.BoundsMin().y, 4);
  const size_t boxTriangles = 12;
  // A width of 6 has inner lines at five places and a height of 4 at three; the edges get none.
  // With the sheet that makes 9 boxes of 12 triangles, 108 in all.
  EXPECT_EQ(mesh.TriangleCount(), boxTriangles * (1 + 5 + 3));  // the sheet, x = -2..2, y = -1..1
}

}  // namespace
