#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"

using namespace engine::render;
using engine::scene::Object;
using engine::scene::Scene;

namespace {

// One hidden offscreen window for the whole suite: SDL allows one video system per process.
class RendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ =
        std::make_unique<Window>(WindowSettings{.size = {kSize.x, kSize.y}, .hidden = true, .vsync = false});
    renderer_ = std::make_unique<Renderer>();
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }

  // A camera at z = -10 looking at the origin, clearing to black.
  Camera& AddCamera(bool orthographic) {
    Object& o = scene_.Create("Camera");
    o.transform.localPosition = {0, 0, -10};
    Camera& c = o.Add<Camera>();
    c.orthographic = orthographic;
    c.clear = Camera::Clear::color;
    c.backgroundColor = {0, 0, 0, 1};
    return c;
  }

  MeshRenderer& AddBox(glm::vec3 at, glm::vec4 color, Shading shading = Shading::unlit) {
    Object& o = scene_.Create("Box");
    o.transform.localPosition = at;
    Material m;
    m.shading = shading;
    m.color = color;
    return o.Add<MeshRenderer>(Mesh::Shared("test box", [] { return MeshBuilder::Box({1, 1, 1}); }), m);
  }

  Image Render() {
    renderer_->Draw({&scene_}, kSize);
    return renderer_->ReadPixels();
  }

  static constexpr glm::ivec2 kSize{90, 160};
  static inline std::unique_ptr<Window> window_;
  static inline std::unique_ptr<Renderer> renderer_;
  Scene scene_{"Test"};
};

TEST_F(RendererTest, UnlitBoxShowsItsColourWhereItIsAndBackgroundElsewhere) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  AddBox({0, 0, 0}, Rgb(0xF0483E));
  AddBox({0.8f, 1.5f, 0}, Rgb(0x1E88F7));
  const Image image = Render();
  ASSERT_EQ(image.size, kSize);
  const glm::u8vec4 centre = image.At(45, 80);
  EXPECT_NEAR(centre.r, 0xF0, 2);
  EXPECT_NEAR(centre.g, 0x48, 2);
  EXPECT_NEAR(centre.b, 0x3E, 2);
  // 40 px a world unit: the blue box at (0.8, 1.5) sits right of and above the centre.
  const glm::u8vec4 blue = image.At(45 + 32, 80 - 60);
  EXPECT_NEAR(blue.b, 0xF7, 2);
  EXPECT_EQ(image.At(5, 155), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(RendererTest, LitSphereIsBrighterTowardsTheLightAndSkyIsBlue) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  camera.clear = Camera::Clear::sky;
  Environment::Of(scene_).lightDirection = {-1, -1, 0};  // from the upper right
  Object& o = scene_.Create("Ball");
  o.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Sphere(1.5f, 24, 16)), Material{});
  const Image image = Render();
  const glm::u8vec4 lit = image.At(45 + 28, 80 - 28), shaded = image.At(45 - 28, 80 + 28);
  EXPECT_GT(lit.r, shaded.r + 40);
  const glm::u8vec4 sky = image.At(45, 3);
  EXPECT_GT(sky.b, sky.r + 30);
}

// Fog goes by the distance from the camera: none before its start, half way at its middle, whole past its
// end, for the flat and the lit program alike.
TEST_F(RendererTest, FogTakesMeshesToItsColourBetweenItsStartAndEnd) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  Environment& look = Environment::Of(scene_);
  look.fogColor = {1, 1, 1};
  look.fogStart = 10;
  look.fogEnd = 30;
  // Black boxes whose front faces stand 9.5, 20 and 40 units from the camera at z = -10: unlit on the
  // left, lit on the right.
  for (const float x : {-0.5f, 0.5f}) {
    const Shading shading = x < 0 ? Shading::unlit : Shading::lit;
    AddBox({x, 1.2f, 0}, {0, 0, 0, 1}, shading);
    AddBox({x, 0, 10.5f}, {0, 0, 0, 1}, shading);
    AddBox({x, -1.2f, 30.5f}, {0, 0, 0, 1}, shading);
  }
  const Image image = Render();
  for (const int column : {25, 65}) {
    SCOPED_TRACE(column);
    EXPECT_LT(image.At(column, 80 - 48).r, 12);
    EXPECT_NEAR(image.At(column, 80).r, 128, 8);
    EXPECT_GT(image.At(column, 80 + 48).r, 250);
  }
}

TEST_F(RendererTest, RenderersSharingAMeshDrawInOneCall) {
  AddCamera(true);
  for (int i = 0; i < 40; ++i) AddBox({i % 8 - 4, i / 8 - 2, 0}, Rgb(0x4CC93F));
  Render();
  EXPECT_EQ(renderer_->Stats().drawCalls, 1);
  EXPECT_EQ(renderer_->Stats().meshInstances, 40);
  for (int i = 0; i < 10; ++i) AddBox({i, 0, 0}, Rgb(0x4CC93F, 0.5f));
  Render();
  EXPECT_EQ(renderer_->Stats().drawCalls, 2) << "solid and blended boxes draw apart";
}

// A mesh scaled to a point or a line covers no pixel and is left out; one scaled flat still shows.
TEST_F(RendererTest, MeshesScaledToNothingAreLeftOut) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  AddBox({0, 1, 0}, Rgb(0xF0483E)).transform().localScale = {0, 0, 0};
  AddBox({0, 0, 0}, Rgb(0xF0483E)).transform().localScale = {0, 1, 0};
  AddBox({0, -1, 0}, Rgb(0x1E88F7)).transform().localScale = {1, 1, 0};  // flat, facing the camera
  const Image image = Render();
  EXPECT_EQ(renderer_->Stats().meshInstances, 1);
  EXPECT_NEAR(image.At(45, 80 + 40).b, 0xF7, 2);
  EXPECT_EQ(image.At(45, 80), glm::u8vec4(0, 0, 0, 255));
}

// A mesh with a plainer stand-in draws the stand-in while its box spans few pixels, and itself up close.
TEST_F(RendererTest, AMeshSmallOnScreenDrawsItsCoarseStandIn) {
  Camera& camera = AddCamera(false);
  camera.fieldOfView = 60;
  Mesh full = MeshBuilder::Sphere(0.5f, 16, 10);
  full.coarse = std::make_shared<const Mesh>(MeshBuilder::Sphere(0.5f, 6, 4));
  full.coarseBelowPx = 20;
  const auto shared = std::make_shared<const Mesh>(std::move(full));
  const int fine = static_cast<int>(shared->TriangleCount());
  const int plain = static_cast<int>(shared->coarse->TriangleCount());
  // 160 px of a 60 degree view: a unit spans 13.9 px at 10 units from the camera and 27.7 px at 5.
  Object& far = scene_.Create("Far");
  far.Add<MeshRenderer>(shared, Material{});
  Render();
  EXPECT_EQ(renderer_->Stats().triangles, plain);
  far.transform.localPosition = {0, 0, -5};
  Render();
  EXPECT_EQ(renderer_->Stats().triangles, fine);
  Object& second = scene_.Create("Second");
  second.transform.localPosition = {1, 0, 0};
  second.Add<MeshRenderer>(shared, Material{});
  Render();
  EXPECT_EQ(renderer_->Stats().triangles, fine + plain);
  EXPECT_EQ(renderer_->Stats().drawCalls, 2);
  EXPECT_EQ(renderer_->Stats().meshInstances, 2);
  EXPECT_FALSE(Mesh(*shared).coarse) << "a copy may be edited, so it goes without the stand-in";
}

// What no camera can see costs no call: a mesh wholly outside the view is left out of its run, and a
// run left empty draws nothing. A box at the view's edge still draws.
TEST_F(RendererTest, MeshesOutsideTheViewAreLeftOut) {
  Camera& camera = AddCamera(false);
  camera.fieldOfView = 60;
  AddBox({0, 0, 0}, Rgb(0x4CC93F));
  AddBox({3.5f, 0, 0}, Rgb(0x4CC93F));  // half of it inside the right edge
  AddBox({40, 0, 0}, Rgb(0x4CC93F));    // far to the right
  AddBox({0, 0, -20}, Rgb(0x4CC93F));   // behind the camera
  Object& far = scene_.Create("Far");
  far.transform.localPosition = {0, 60, 0};  // high above, another mesh
  far.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Sphere(1, 8, 6)), Material{});
  Render();
  EXPECT_EQ(renderer_->Stats().drawCalls, 1);
  EXPECT_EQ(renderer_->Stats().meshInstances, 2);
  far.transform.localPosition = {0, 0, 5};  // now behind the first box, in view
  Render();
  EXPECT_EQ(renderer_->Stats().drawCalls, 2);
  EXPECT_EQ(renderer_->Stats().meshInstances, 3);
}

// Particle systems draw in two calls, the blended ones and the additive ones, however they alternate.
TEST_F(RendererTest, ParticleSystemsDrawInOneCallPerBlend) {
  AddCamera(true);
  for (int i = 0; i < 6; ++i) {
    Object& o = scene_.Create("Puff");
    o.transform.localPosition = {i - 3.0f, 0, 0};
    auto& ps = o.Add<ParticleSystem>();
    ps.settings.burst = 5;
    ps.settings.additive = i % 2 == 1;
    ps.Play();
  }
  Render();
  EXPECT_EQ(renderer_->Stats().drawCalls, 2);
}

// Each shading has a program of its own, and the sky is drawn after the solid meshes: every box keeps its
// colour over the sky, and the sky still fills what they leave open.
TEST_F(RendererTest, EveryShadingDrawsOverTheSkyThatFillsTheRest) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  camera.clear = Camera::Clear::sky;
  const glm::u8vec4 skyAlone = Render().At(45, 80);
  const glm::vec4 red = Rgb(0xF0483E);
  AddBox({0, 1.2f, 0}, red, Shading::unlit);
  AddBox({0, 0, 0}, red, Shading::lit);
  AddBox({0, -1.2f, 0}, red, Shading::water);
  const Image image = Render();
  EXPECT_EQ(renderer_->Stats().drawCalls, 4) << "three shadings and the sky";
  EXPECT_NEAR(image.At(45, 80 - 48).r, 0xF0, 2);
  EXPECT_NEAR(image.At(45, 80 - 48).b, 0x3E, 2);
  for (int y : {80, 80 + 48}) {
    const glm::u8vec4 box = image.At(45, y);
    EXPECT_GT(box.r, box.b + 40) << "row " << y << " shows the sky through the box";
  }
  EXPECT_GT(skyAlone.b, skyAlone.r + 30);
  EXPECT_EQ(image.At(5, 80), skyAlone) << "the sky beside the boxes is the sky without them";
}

// Cracks darken lines across a damaged piece, only while they are switched on; an undamaged piece beside
// it in the same call stays whole.
TEST_F(RendererTest, CracksShowOnDamagedPiecesOnlyWhileSwitchedOn) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  const glm::vec4 red = Rgb(0xF0483E);
  AddBox({-0.6f, 0, 0}, red).material.SetFloat("_Cracks", 1);
  AddBox({0.6f, 0, 0}, red);
  auto darkPixels = [&](int fromX, int toX) {
    const Image image = Render();
    int dark = 0;
    for (int y = 65; y < 95; ++y)
      for (int x = fromX; x < toX; ++x) dark += image.At(x, y).r < 0xF0 * 0.6f;
    return dark;
  };
  ShaderGlobals::SetGlobalInt("_cracksON", 1);
  EXPECT_GT(darkPixels(8, 36), 20);
  EXPECT_EQ(darkPixels(54, 82), 0);
  EXPECT_EQ(renderer_->Stats().drawCalls, 1);
  ShaderGlobals::SetGlobalInt("_cracksON", 0);
  EXPECT_EQ(darkPixels(8, 36), 0);
}

TEST_F(RendererTest, LineCoversItsPointsAndRoundCaps) {
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  Object& o = scene_.Create("Ink");
  LineRenderer& line = o.Add<LineRenderer>();
  line.width = 0.5f;
  line.color = glm::vec4(1, 1, 0, 1);
  line.SetPositions({{-0.5f, 0, 0}, {0.5f, 0, 0}});
  const Image image = Render();
  EXPECT_EQ(image.At(45, 80), glm::u8vec4(255, 255, 0, 255));
  // 40 px a unit: the end point is 20 px right of the centre and its cap reaches 10 px further.
  EXPECT_EQ(image.At(45 + 20 + 8, 80), glm::u8vec4(255, 255, 0, 255));
  EXPECT_EQ(image.At(45 + 20 + 12, 80), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(image.At(45, 80 - 16), glm::u8vec4(0, 0, 0, 255)) << "beyond the half width";
}

TEST_F(RendererTest, BlobShadowDarkensTheReceiverUnderItsCaster) {
  Camera& camera = AddCamera(false);
  camera.transform().localPosition = {0, 6, 0};
  camera.transform().localRotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));  // looking down
  MeshRenderer& ground = AddBox({0, -0.5f, 0}, glm::vec4(1), Shading::unlit);
  ground.transform().localScale = {20, 1, 20};
  ground.receivesShadows = true;
  const glm::u8vec4 bare = Render().At(20, 80);
  MeshRenderer& caster = AddBox({-1.5f, 1, 0}, Rgb(0xF0483E));
  caster.blobShadow = true;
  caster.shadowRadius = 1.5f;
  caster.transform().localScale = glm::vec3(0.3f);
  const glm::vec3 under = camera.WorldToScreen({-1.5f, 0, 0.6f}, kSize);
  const Image image = Render();
  EXPECT_LT(image.At(int(under.x), int(under.y)).r, bare.r - 40) << "shadowed next to the caster";
  EXPECT_EQ(image.At(85, 80), bare) << "far from the caster";
}

TEST_F(RendererTest, SpritesDrawTheirImageOrAPlainQuadWhenItIsMissing) {
  const auto root = std::filesystem::temp_directory_path() / "inkcart-sprite-test";
  std::filesystem::create_directories(root / "icons");
  std::ofstream(root / "icons" / "green.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#4CC93F"/></svg>)";
  const auto previous = engine::assets::Assets::Root();
  engine::assets::Assets::SetRoot(root);
  Camera& camera = AddCamera(true);
  camera.orthographicSize = 2;
  for (auto [image, x] : {std::pair{"icons/green.svg", -1.0f}, std::pair{"icons/none.svg", 1.0f}}) {
    Object& o = scene_.Create("Icon");
    o.transform.localPosition = {x, 0, 0};
    SpriteRenderer& s = o.Add<SpriteRenderer>();
    s.image = image;
    s.rasterPx = {16, 16};
    s.color = x < 0 ? glm::vec4(1) : glm::vec4(1, 1, 0, 1);
  }
  std::string warnings;
  const auto sink =
      engine::base::Log::SetSink([&](engine::base::LogLevel, std::string_view line) { warnings += line; });
  const Image image = Render();
  engine::base::Log::SetSink(sink);
  EXPECT_NE(warnings.find("none.svg"), std::string::npos) << "the missing file is named";
  engine::assets::Assets::SetRoot(previous);
  std::filesystem::remove_all(root);
  EXPECT_EQ(image.At(45 - 40, 80), glm::u8vec4(0x4C, 0xC9, 0x3F, 255));
  EXPECT_EQ(image.At(45 + 40, 80), glm::u8vec4(255, 255, 0, 255));
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewportsThenTheOverlay) {
  Camera& back = AddCamera(true);
  back.backgroundColor = {1, 0, 0, 1};
  back.depth = 1;
  Camera& front = AddCamera(true);
  front.backgroundColor = {0, 1, 0, 1};
  front.depth = 0;
  EXPECT_EQ(Render().At(80, 80), glm::u8vec4(255, 0, 0, 255)) << "depth 1 draws after depth 0";
  front.depth = 2;
  front.viewport = {0, 0, 0.5f, 1};
  std::vector<glm::ivec2> overlays;
  renderer_->SetOverlay([&](glm::ivec2 size) { overlays.push_back(size); });
  const Image image = Render();
  renderer_->SetOverlay(nullptr);
  EXPECT_EQ(image.At(10, 80), glm::u8vec4(0, 255, 0, 255));
  EXPECT_EQ(image.At(80, 80), glm::u8vec4(255, 0, 0, 255));
  EXPECT_EQ(overlays, std::vector<glm::ivec2>{kSize});
  front.SetEnabled(false);
  EXPECT_EQ(Render().At(10, 80), glm::u8vec4(255, 0, 0, 255)) << "a disabled camera draws nothing";
}

TEST_F(RendererTest, ADynamicResolutionCameraDrawsSmallerAndIsStretchedOverOnlyItsViewport) {
  Camera& left = AddCamera(true);
  left.backgroundColor = {0, 1, 0, 1};
  Camera& right = AddCamera(true);
  right.orthographicSize = 2;
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.depth = 1;
  AddBox({0, 0, 0}, Rgb(0xF0483E));
  const Image full = Render();
  right.allowDynamicResolution = true;
  DynamicResolution::SetScale(0.5f);
  const Image half = Render();
  const int scaled = renderer_->Stats().scaledCameras;
  DynamicResolution::SetScale(1);
  EXPECT_EQ(scaled, 1);
  ASSERT_EQ(half.size, kSize);
  // The box is where it was, at the same colour, and the left camera is untouched.
  for (const glm::ivec2 p : {glm::ivec2{67, 80}, glm::ivec2{60, 80}, glm::ivec2{67, 20}, glm::ivec2{10, 80}})
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(half.At(p.x, p.y)[c], full.At(p.x, p.y)[c], 2) << p.x << "," << p.y;
  // Its edges are soft where a quarter as many pixels were stretched.
  int differing = 0;
  for (int y = 0; y < kSize.y; ++y)
    for (int x = kSize.x / 2; x < kSize.x; ++x) differing += half.At(x, y) != full.At(x, y);
  EXPECT_GT(differing, 0);
  EXPECT_LT(differing, 400);
}

}  // namespace
