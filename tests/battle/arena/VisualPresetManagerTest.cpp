/*
 * Checks which light preset a fight scene ends up with and at what height its water lies. Load
 * builds a scene of presets and a manager, lets the test edit them, then runs one frame in which
 * the manager chooses. Each preset carries its own red value, so reading the environment's colours
 * back tells whose look was applied. The environment belongs to the scene, but shader globals
 * outlive it and are cleared after each test.
 */
#include "battle/arena/VisualPresetManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "support/FlagScope.h"
#include "support/LogCapture.h"

using battle::arena::LightPreset;
using battle::arena::VisualPresetManager;
using core::config::WorldConfig;
using engine::render::Environment;
using engine::scene::Engine;
using engine::scene::Object;

namespace {

// A scene of a default preset, three others, an optional arena killing plane and the manager, built
// before its first frame as the game scene is.
struct Looks {
  LightPreset* def = nullptr;
  std::vector<LightPreset*> others;
  VisualPresetManager* manager = nullptr;
};

class VisualPresetManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Engine::Get().Reset();
    // Without this a killing plane height from one test could still be read in the next.
    engine::render::ShaderGlobals::Clear();
  }

  // The red value goes into both sky and light, so a test can tell whether each was applied. The
  // water is a child object, which can be hidden while the preset itself is active.
  static LightPreset& Preset(engine::scene::Scene& scene, const char* name, float skyRed) {
    Object& o = scene.Create(name);
    LightPreset& p = o.Add<LightPreset>();
    p.look.name = name;
    p.look.skyTop = {skyRed, 0.5f, 0.5f};
    p.look.light.color = {skyRed, 1, 1};
    p.waterObject = &scene.Create("Water", &o);
    return p;
  }

  // Loads a scene with the presets; edit runs before the first frame.
  Looks Load(std::optional<float> killingPlaneY, const std::function<void(Looks&)>& edit = {}) {
    // The pointers returned belong to the loaded scene; the next Load resets the engine and ends
    // them.
    Looks looks;
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Fight", [&](engine::scene::Scene& scene) {
      if (killingPlaneY) {
        Object& arena = scene.Create("Arena");
        scene.Create(VisualPresetManager::kKillingPlaneName, &arena).transform.localPosition.y =
            *killingPlaneY;
        arena.SetActive(false);  // arenas wait hidden: the plane is still found
      }
      looks.def = &Preset(scene, "Default", 0.1f);
      for (float red : {0.2f, 0.3f, 0.4f}) looks.others.push_back(&Preset(scene, "Other", red));
      looks.manager = &scene.Create("Manager").Add<VisualPresetManager>();
      looks.manager->defaultPreset = looks.def;
      for (auto* p : looks.others) looks.manager->otherPresets.emplace_back(p);
      // Runs once everything is wired but before the manager's first frame, so a changed offset,
      // flag or preset takes part in the choice.
      if (edit) edit(looks);
    });
    Engine::Get().LoadScene("Fight");
    Engine::Get().Frame(1 / 60.0f);
    return looks;
  }
  // Counts only the other presets, not the default. With none active it returns 0 and leaves which
  // as it was, so check the count before using the pointer.
  static int Shown(const Looks& l, LightPreset** which) {
    int n = 0;
    for (auto* p : l.others)
      if (p->object().activeSelf()) ++n, *which = p;
    return n;
  }
  static Environment& Env() { return Environment::Of(Engine::Get().Active()); }

  support::FlagScope flags;
};

TEST_F(VisualPresetManagerTest, TheWaterLevelIsTheArenasKillingPlane) {
  struct Case {
    std::optional<float> plane;
    float offset;
    float level;
  } cases[] = {{-9.0f, 0, -9}, {-9.0f, 1.5f, -10.5f}, {std::nullopt, 3, -11.67f}};
  for (const Case& c : cases) {
    Looks l = Load(c.plane, [&](Looks& x) { x.manager->killingPlaneOffsetY = c.offset; });
    EXPECT_FLOAT_EQ(engine::render::ShaderGlobals::GetGlobalFloat("killingPlaneY"), c.level);
    // The shader value is set during the load; this call is what the test relies on to bring the
    // water object to the same height.
    l.manager->UpdateWaterLevel();
    EXPECT_FLOAT_EQ(l.def->waterObject->transform.Position().y, c.level);
  }
}

TEST_F(VisualPresetManagerTest, WithoutWaterAndSkyTheDefaultLookIsAppliedAndItsWaterWaitsForTheFight) {
  Looks l = Load(-9.0f);
  EXPECT_EQ(l.manager->ActivePreset(), l.def);
  EXPECT_FLOAT_EQ(Env().skyTop.r, 0.1f);
  EXPECT_FLOAT_EQ(Env().lightColor.r, 0.1f);
  LightPreset* shown = nullptr;
  EXPECT_EQ(Shown(l, &shown), 0);
  // The look is applied at once, yet its water stays hidden until it is enabled explicitly.
  EXPECT_FALSE(l.def->waterObject->activeSelf());
  l.def->EnableWaterObject();
  EXPECT_TRUE(l.def->waterObject->activeSelf());
}

TEST_F(VisualPresetManagerTest, WaterAndSkyShowsExactlyOneOfTheOthersAndEachInTurn) {
  // Set before the loads, as the manager makes its choice in the first frame.
  flags.Set<WorldConfig>([](WorldConfig& c) { c.waterAndSky = true; });
  std::set<float> seen;
  for (int load = 0; load < 30; ++load) {
    Looks l = Load(-9.0f);
    LightPreset* shown = nullptr;
    // An assert rather than an expect, because shown is dereferenced below and would be null with
    // no preset active.
    ASSERT_EQ(Shown(l, &shown), 1);
    EXPECT_FALSE(l.def->object().activeSelf());
    EXPECT_EQ(l.manager->ActivePreset(), shown);
    EXPECT_FLOAT_EQ(Env().skyTop.r, shown->look.skyTop.r);
    seen.insert(shown->look.skyTop.r);
  }
  // The set holds one red per preset shown, so it must end with 0.2, 0.3 and 0.4; a preset the
  // choice never reaches would leave it short.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(VisualPresetManagerTest, ADebugPresetWinsWhateverTheFeatures) {
  flags.Set<WorldConfig>([](WorldConfig& c) { c.waterAndSky = true; });
  // The second of the others, with red 0.3. The water and sky feature is on as well, so the debug
  // choice has to override it.
  Looks l = Load(-9.0f, [](Looks& x) { x.manager->debugPreset = x.others[1]; });
  EXPECT_EQ(l.manager->ActivePreset(), l.others[1]);
  EXPECT_FLOAT_EQ(Env().skyTop.r, 0.3f);
  EXPECT_FALSE(l.def->object().activeSelf());
  EXPECT_FALSE(l.others[0]->object().activeSelf());
}

TEST_F(VisualPresetManagerTest, MissingPresetsAreReportedAndLeaveTheLook) {
  // Created before Load, since the message is logged while the scene starts.
  support::LogCapture log;
  Looks l = Load(-9.0f, [](Looks& x) {
    // Only the manager's reference is dropped; the default preset's object stays in the scene, and
    // the manager must not pick it up by itself.
    x.manager->defaultPreset.Reset();
    for (auto* p : x.others) p->object().Destroy();
  });
  EXPECT_EQ(l.manager->ActivePreset(), nullptr);
  EXPECT_TRUE(log.Contains("[VisualPresetManager] No default preset found"));
}

TEST_F(VisualPresetManagerTest, APresetWithoutItsOwnLightBringsBackTheScenesLight) {
  Looks l = Load(-9.0f, [](Looks& x) { x.def->applyDirectionalLight = false; });
  // The scene sets no light of its own, so its light equals that of a newly made Environment. The
  // sky check below shows that the rest of the preset is still applied.
  EXPECT_EQ(Env().lightColor, Environment().lightColor);
  EXPECT_FLOAT_EQ(Env().skyTop.r, 0.1f);
}

}  // namespace
