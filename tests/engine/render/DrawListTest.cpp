/*
 * Builds small scenes of boxes and checks what DrawList gathers from them: the meshes, the cameras
 * and the blob shadows. A shadow needs a renderer that casts one and a receiver beneath it, so the
 * tests place both by hand and compare the height, radius and strength that result.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine::render;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // The mesh is a unit box, so the scale is its size and the position its centre: the top lies at
  // at.y + size.y / 2.
  MeshRenderer& Add(glm::vec3 at, glm::vec3 size) {
    auto& o = scene_.Create("Solid");
    o.transform.localPosition = at;
    o.transform.localScale = size;
    return o.Add<MeshRenderer>(box_, Material{});
  }
  DrawList Gather() { return DrawList::Gather({&scene_}); }

  MeshPtr box_ = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
  engine::scene::Scene scene_{"Test"};
};

TEST_F(DrawListTest, ShadowLiesOnTheHighestReceiverBelowAndFadesWithHeight) {
  Add({0, -0.5f, 0}, {20, 1, 20}).receivesShadows = true;  // top at 0
  Add({3, 1, 0}, {2, 2, 2}).receivesShadows = true;        // a crate, top at 2
  Add({0, 10, 0}, {4, 1, 4}).receivesShadows = true;       // a roof above: not below anyone
  MeshRenderer& low = Add({0, 0.5f, 0}, {1, 1, 1});
  MeshRenderer& onCrate = Add({3, 2.5f, 0}, {1, 1, 1});
  MeshRenderer& high = Add({-5, 3, 0}, {1, 1, 1});
  // The first two rest on the floor and on the crate; the third has its underside 2.5 above the
  // floor, which gives a fainter and wider shadow to compare.
  for (MeshRenderer* r : {&low, &onCrate, &high}) r->blobShadow = true;
  const DrawList list = Gather();
  ASSERT_EQ(list.shadows.size(), 3u);
  // Finds a shadow by x, which differs for each caster, so the order of the list does not matter.
  // A miss fails the test and returns a blank shadow so that the remaining checks still run.
  auto at = [&](float x) {
    for (const BlobShadow& s : list.shadows)
      if (std::abs(s.centreRadius.x - x) < 1e-4f) return s;
    ADD_FAILURE() << "no shadow at x " << x;
    return BlobShadow{};
  };
  EXPECT_NEAR(at(0).centreRadius.y, 0, 0.05f);
  EXPECT_NEAR(at(3).centreRadius.y, 2, 0.05f);
  EXPECT_LT(at(-5).strength, at(0).strength) << "higher above the ground, fainter";
  EXPECT_GT(at(-5).centreRadius.w, at(0).centreRadius.w) << "and wider";
}

TEST_F(DrawListTest, NoReceiverBelowMeansNoShadowAndDisabledPartsAreLeftOut) {
  Add({0, 5, 0}, {4, 1, 4}).receivesShadows = true;
  Add({0, 0, 0}, {1, 1, 1}).blobShadow = true;
  MeshRenderer& off = Add({1, 0, 0}, {1, 1, 1});
  off.SetEnabled(false);
  Add({2, 0, 0}, {1, 1, 1}).object().SetActive(false);
  scene_.Create("Camera").Add<Camera>().SetEnabled(false);
  const DrawList list = Gather();
  EXPECT_TRUE(list.shadows.empty());
  // The receiver and the caster remain; the disabled renderer and the one on an inactive object
  // are not counted.
  EXPECT_EQ(list.meshes.size(), 2u);
  EXPECT_TRUE(list.cameras.empty());
}

}  // namespace
