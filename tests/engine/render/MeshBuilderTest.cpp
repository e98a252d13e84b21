/*
 * Checks generated meshes by measuring them instead of comparing vertices. Measure sums over the
 * triangles to get a signed volume, a closedness vector and a count of wrongly facing normals, and
 * the shape tests hold these against known geometry. The rest covers repeatable scenery, mirrored
 * copies, outlines without area and the sharing of meshes by name.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/MeshBuilder.h"

using namespace engine::render;

namespace {

constexpr float kPi = glm::pi<float>();

struct Solid {
  float volume = 0;       // signed: positive when the triangles wind outwards
  glm::vec3 openness{0};  // sum of area-weighted face normals: zero for a closed surface
  int normalsInward = 0;  // vertices whose normal points against their triangle
};

// Each triangle forms a tetrahedron with the origin, whose signed volume is a triple product over
// 6. For a closed surface the parts outside the solid cancel, so the solid may lie anywhere. A
// mesh wound inwards gives the same volume with a minus sign.
Solid Measure(const Mesh& m) {
  Solid s;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                 &c = m.vertices[m.indices[i + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    s.volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    // The cross product is twice the triangle's area long, hence the half.
    s.openness += n * 0.5f;
    // A triangle collapsed to a line or a point has no direction to compare normals with.
    if (glm::length(n) > 1e-6f)
      for (const Vertex* v : {&a, &b, &c})
        if (glm::dot(v->normal, n) < 0) ++s.normalsInward;
  }
  return s;
}

TEST(MeshBuilderTest, ShapesAreClosedWindOutwardsAndHoldTheirVolume) {
  const std::vector<glm::vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // area 3, concave
  // Wound the other way round from the L shape, yet it must also come out with a positive volume.
  const std::vector<glm::vec2> clockwiseSquare{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  struct Case {
    std::string name;
    Mesh mesh;
    // For the rounded box the inner side is 2 - 2 * 0.3 = 1.4, which gives the volume 2.744, the
    // face area 6 * 1.96 = 11.76 and the edge length 12 * 1.4 = 16.8. The capsule's height of 3
    // includes its caps, leaving a cylinder of 2 and one whole ball.
    float volume;
    // Curved shapes are made of flat facets and fall slightly short of the exact volume, so they
    // get more room than the flat ones.
    float tolerance;  // fraction
  };
  const Case cases[] = {
      {"box", MeshBuilder::Box({1, 2, 3}), 6, 1e-4f},
      // The inner box grown by a ball of radius 0.3: inner volume, faces, quarter-cylinder edges, corners.
      {"rounded box", MeshBuilder::RoundedBox({2, 2, 2}, 0.3f),
       2.744f + 11.76f * 0.3f + 16.8f * kPi * 0.09f / 4 + 4 * kPi / 3 * 0.027f, 0.02f},
      {"sphere", MeshBuilder::Sphere(1, 32, 20), 4 * kPi / 3, 0.02f},
      {"cylinder", MeshBuilder::Cylinder(0.5f, 2, 48), kPi * 0.25f * 2, 0.01f},
      {"cone", MeshBuilder::Cone(1, 3, 48), kPi, 0.01f},
      {"capsule", MeshBuilder::Capsule(0.5f, 3, 32), kPi * 0.25f * 2 + 4 * kPi / 3 * 0.125f, 0.02f},
      {"concave extrusion", MeshBuilder::Extrude(lShape, 0.5f), 1.5f, 1e-4f},
      {"clockwise extrusion", MeshBuilder::Extrude(clockwiseSquare, 2), 2, 1e-4f},
  };
  for (const Case& c : cases) {
    const Solid s = Measure(c.mesh);
    EXPECT_NEAR(s.volume, c.volume, c.volume * c.tolerance) << c.name;
    EXPECT_LT(glm::length(s.openness), 1e-3f) << c.name;
    EXPECT_EQ(s.normalsInward, 0) << c.name;
  }
}

TEST(MeshBuilderTest, SceneryIsFacetedClosedAndSeeded) {
  for (const Mesh& m : {MeshBuilder::Rock(3, 1), MeshBuilder::Tree(3, 4)}) {
    const Solid s = Measure(m);
    EXPECT_GT(s.volume, 0);
    EXPECT_LT(glm::length(s.openness), 1e-3f);
    EXPECT_EQ(s.normalsInward, 0);
  }
  // Equal arguments must give the same rock, and another first argument a different one.
  const Mesh a = MeshBuilder::Rock(3, 1), b = MeshBuilder::Rock(3, 1), c = MeshBuilder::Rock(4, 1);
  EXPECT_EQ(a.vertices[5].position, b.vertices[5].position);
  EXPECT_NE(Measure(a).volume, Measure(c).volume);
}

TEST(MeshBuilderTest, MirroredAppendKeepsTrianglesWindingOutwards) {
  Mesh m;
  // A negative scale on one axis reverses the winding. Unless Append turns the triangles back, the
  // volume would measure -2 instead of 2.
  m.Append(MeshBuilder::Box({1, 1, 1}), glm::scale(glm::mat4(1), {-2, 1, 1}));
  const Solid s = Measure(m);
  EXPECT_NEAR(s.volume, 2, 1e-4f);
  EXPECT_EQ(s.normalsInward, 0);
}

TEST(MeshBuilderTest, DegenerateOutlinesGiveNoTriangles) {
  EXPECT_TRUE(MeshBuilder::Triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(MeshBuilder::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
  // Without a cap there must be no side walls either, so the whole index list is empty.
  EXPECT_TRUE(MeshBuilder::Extrude({{0, 0}, {1, 0}, {2, 0}}, 1).indices.empty());
}

// A long session meets every skin; only the looks in use may stay in memory.
TEST(MeshBuilderTest, ASharedMeshIsMadeOnceWhileHeldAndFreedAfter) {
  int made = 0;
  auto make = [&made] {
    ++made;
    return MeshBuilder::Box({1, 1, 1});
  };
  MeshPtr held = Mesh::Shared("shared test box", make);
  EXPECT_EQ(Mesh::Shared("shared test box", make), held);
  EXPECT_EQ(made, 1);
  // A weak pointer does not keep the mesh alive, so its expiry shows that the sharing table holds
  // no owning reference of its own.
  std::weak_ptr<const Mesh> watch = held;
  held.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_NE(Mesh::Shared("shared test box", make), nullptr);
  EXPECT_EQ(made, 2);
}

}  // namespace
