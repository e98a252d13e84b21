/*
 * Checks the placeholders that, when switched on, put a copy of a template beside themselves and
 * then destroy themselves. Where there are two templates, a feature flag picks one, so flags have
 * to be set before the placeholder wakes or the cart is built. The first tests wire up single
 * placeholders by hand; the last ones build whole carts and look at the wheels and drawn beads
 * that result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinSet.h"
#include "battle/effects/Props.h"
#include "battle/match/Instantiator.h"
#include "battle/match/InstantiatorABtest.h"
#include "battle/match/InstantiatorABtestSmoke.h"
#include "battle/match/InstantiatorABtestWheels.h"
#include "battle/weapons/Weapon.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/FlagScope.h"
#include "support/LogCapture.h"

namespace battle::match {
namespace {

using engine::scene::Object;
using engine::scene::Ref;

class VariantSpawnersTest : public BattleFixture {
 protected:
  // Templates are inactive, so a copy has to be switched on by its spawner to be seen.
  Object& Template(const char* name) {
    Object& t = scene().Create(name);
    t.SetActive(false);
    t.Add<engine::render::ParticleSystem>();
    return t;
  }
  // A placeholder under `parent`, switched on once its spawner is set up, as a template's copy would be.
  template <class S>
  S& Placeholder(Object& parent, Object* obj, Object* objAB = nullptr) {
    Object& spot = parent.CreateChild("Spot");
    // Switching the object off before the spawner is added keeps it from waking while its
    // templates are still unset.
    spot.SetActive(false);
    // Neither the position nor the scale is a default, so a copy that failed to take them over
    // would show.
    spot.transform.localPosition = {1, 2, 3};
    spot.transform.localScale = glm::vec3(2);
    auto& s = spot.Add<S>();
    s.obj = Ref<Object>(obj);
    // Spawners with a single template have no objAB field, and for them the argument is ignored.
    if constexpr (requires { s.objAB; }) s.objAB = Ref<Object>(objAB);
    return s;
  }
  // Looks at direct children only, in their order. A destroyed child can still be in the list, so
  // it is passed over here.
  static std::vector<Object*> Named(Object& parent, const std::string& name) {
    std::vector<Object*> out;
    for (auto& c : parent.children())
      if (c->name == name && !c->IsDestroyed()) out.push_back(c.get());
    return out;
  }

  support::FlagScope flags;
  support::LogCapture log;
};

TEST_F(VariantSpawnersTest, TheChosenTemplateTakesThePlaceholdersPlaceAndNameByItsFeature) {
  Object& plain = Template("SmokeWheels");
  Object& bright = Template("BrightSmokeTrailSoft");
  for (bool on : {false, true}) {
    // The flag is read when the placeholder wakes: off takes obj, on takes objAB.
    flags.Set<core::config::FightConfig>([on](auto& c) { c.NewWheelSmoke = on; });
    Object& wheel = scene().Create("Wheel");
    auto& spawner = Placeholder<InstantiatorABtestSmoke>(wheel, &plain, &bright);
    spawner.object().SetActive(true);
    EXPECT_TRUE(spawner.done);
    // Destruction only marks the object at this point. No frame has run since, which is why the
    // spawner can still be read through its reference.
    EXPECT_TRUE(spawner.object().IsDestroyed());
    auto copies = Named(wheel, on ? "BrightSmokeTrailSoft" : "SmokeWheels");
    ASSERT_EQ(copies.size(), 1u) << on;
    EXPECT_TRUE(copies[0]->ActiveInHierarchy());
    EXPECT_EQ(copies[0]->transform.localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(copies[0]->transform.localScale, glm::vec3(2));
    EXPECT_TRUE(Named(wheel, on ? "SmokeWheels" : "BrightSmokeTrailSoft").empty());
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(VariantSpawnersTest, AMissingTemplateWarnsExceptForTheRagdollsSwitch) {
  flags.Set<core::config::FightConfig>([](auto& c) { c.ragdollEnabled = true; });
  Object& plain = Template("Plain");
  Object& seat = scene().Create("Seat");
  // The flag asks for objAB, which is empty here. That means no copy, no warning and a placeholder
  // that stays in place.
  auto& rider = Placeholder<InstantiatorABtest>(seat, &plain);
  rider.object().SetActive(true);
  EXPECT_FALSE(rider.done);
  EXPECT_FALSE(rider.object().IsDestroyed());
  // This has to come before the smoke spawner wakes, since that one writes to the same log.
  EXPECT_TRUE(log.lines.empty());

  auto& smoke = Placeholder<InstantiatorABtestSmoke>(seat, nullptr, &plain);
  smoke.object().name = "SmokeSpot";
  smoke.object().SetActive(true);
  EXPECT_FALSE(smoke.done);
  EXPECT_TRUE(log.Contains("obj is not assigned in InstantiatorABtest on SmokeSpot"));
}

TEST_F(VariantSpawnersTest, ASpentPlaceholderSpawnsNothing) {
  Object& plain = Template("CollidePS");
  Object& parent = scene().Create("Parent");
  auto& spawner = Placeholder<Instantiator>(parent, &plain);
  // The mark is set before waking, so the template is present and done alone holds the spawner
  // back.
  spawner.done = true;
  spawner.object().SetActive(true);
  EXPECT_TRUE(Named(parent, "CollidePS").empty());
}

TEST_F(VariantSpawnersTest, ImpactSparksGoToAWeaponsPieceOnly) {
  Object& sparks = Template("CollidePS");
  Object& strong = Template("CollideStrongPS");
  Object& weapon = scene().Create("Weapon");
  // Both components have to be on the object before the placeholders wake, because the spawner
  // looks for them at that moment.
  auto& piece = weapon.Add<carts::Piece>();
  weapon.Add<weapons::Weapon>();
  Object& plank = scene().Create("Plank");
  auto& plankPiece = plank.Add<carts::Piece>();
  for (Object* parent : {&weapon, &plank}) {
    Placeholder<Instantiator>(*parent, &sparks).object().SetActive(true);
    // The two templates differ in nothing but their names, yet each copy must end up in its own
    // slot of the piece.
    Placeholder<Instantiator>(*parent, &strong).object().SetActive(true);
  }
  ASSERT_EQ(Named(weapon, "CollidePS").size(), 1u);
  EXPECT_EQ(piece.collidePS.Get(), Named(weapon, "CollidePS")[0]->Get<engine::render::ParticleSystem>());
  EXPECT_EQ(piece.collideStrongPS.Get(),
            Named(weapon, "CollideStrongPS")[0]->Get<engine::render::ParticleSystem>());
  // A plank still gets its sparks as a child; its piece just holds no reference to them.
  EXPECT_EQ(Named(plank, "CollidePS").size(), 1u);
  EXPECT_FALSE(plankPiece.collidePS);
}

TEST_F(VariantSpawnersTest, DoubleWheelsComeInPairsByChance) {
  flags.Set<core::config::FightConfig>([](auto& c) {
    c.quadWheels = true;
    // This is the chance of a single wheel, not of a pair: at 0.25 about three wheels in four are
    // doubled.
    c.quadWheelsChance = 0.25f;
  });
  // The wheels draw from the shared cosmetic generator, so it is seeded here to make the count
  // repeatable.
  engine::base::Random::Cosmetic().Seed(7);
  Object& wheelLook = Template("Wheel");
  int pairs = 0;
  constexpr int kWheels = 400;
  for (int i = 0; i < kWheels; ++i) {
    Object& axle = scene().Create("Axle");
    Placeholder<InstantiatorABtestWheels>(axle, nullptr, &wheelLook).object().SetActive(true);
    auto copies = Named(axle, "Wheel");
    ASSERT_TRUE(copies.size() == 1 || copies.size() == 2);
    if (copies.size() == 1) continue;
    ++pairs;
    // The second copy lies further along z, the axis on which the two are set apart.
    EXPECT_NEAR(copies[1]->transform.localPosition.z - copies[0]->transform.localPosition.z, 3.6f, 1e-5f);
    EXPECT_EQ(copies[0]->transform.localPosition.x, 1);
  }
  EXPECT_NEAR(pairs / static_cast<float>(kWheels), 0.75f, 0.06f);
}

TEST_F(VariantSpawnersTest, ACartsWheelsComeFromTheirPlaceholdersSingleOrPairedAndWearTheirSkin) {
  struct Case {
    bool on;
    float chance;
    size_t looks;
  };
  // With the feature off there is one look. With it on, a chance of 1 leaves each wheel single and
  // a chance of 0 doubles each one.
  for (Case c : {Case{false, 0, 1}, Case{true, 1, 1}, Case{true, 0, 2}}) {
    // The fixture has already been set up once by the test framework. Each case sets it up again
    // and tears it down, so that no cart of the case before is left in the scene.
    SetUp();
    flags.Set<core::config::FightConfig>([c](auto& f) {
      f.quadWheels = c.on;
      f.quadWheelsChance = c.chance;
    });
    for (bool enemy : {false, true}) {
      carts::Cart& cart = Blueprint(1, {enemy ? 8.0f : 0.0f, 0}, enemy);
      int wheels = 0;
      for (auto& ref : cart.pieces) {
        carts::Piece& piece = *ref;
        const auto looks = Named(piece.object(), "Body");
        // Other pieces may have a Body as well; the WheelVisual on the look is what marks a wheel.
        if (looks.empty() || !looks.front()->Get<effects::WheelVisual>()) continue;
        ++wheels;
        ASSERT_EQ(looks.size(), c.looks) << c.on << c.chance;
        // With a pair, the piece refers to the first look, so the loop below checks that the
        // second is dressed too.
        EXPECT_EQ(piece.body.Get(), looks.front());
        for (Object* look : looks) {
          EXPECT_TRUE(look->Get<carts::SkinSet>() && look->Get<engine::render::MeshRenderer>());
          // A pair sits 0.3 to either side of the wheel's middle, and a single look exactly on it.
          EXPECT_FLOAT_EQ(std::abs(look->transform.localPosition.z), c.looks == 2 ? 0.3f : 0);
        }
      }
      // Without this count the test would also pass if no wheel had been found.
      EXPECT_GT(wheels, 0) << "the blueprint has wheels";
    }
    TearDown();
  }
}

// A drawn bead is the plain look, or with feature animation one that pops in when its piece is shown and
// rests at its size.
TEST_F(VariantSpawnersTest, DrawnSegmentsPopInWithTheAnimatedBead) {
  for (bool on : {false, true}) {
    SetUp();
    // Set before the cart is built and drawn on, since each bead picks its look when it is made.
    flags.Set<core::config::DrawConfig>([on](auto& c) { c.animation = on; });
    carts::Cart& cart = Blueprint(1, {0, 0});
    DrawOn(cart, {{{-1.9f, 0.1f}, {1.9f, 0.1f}}});
    int beads = 0;
    for (auto& ref : cart.pieces) {
      if (ref->object().name.rfind("Segment", 0) != 0) continue;
      ++beads;
      const auto looks = Named(ref->object(), "Body");
      ASSERT_EQ(looks.size(), 1u);
      EXPECT_EQ(ref->body.Get(), looks.front());
      EXPECT_TRUE(looks.front()->Get<carts::SkinSet>());
      EXPECT_EQ(looks.front()->Get<engine::anim::Animator>() != nullptr, on);
      EXPECT_EQ(looks.front()->transform.localScale, glm::vec3(1)) << "settled after the pop";
    }
    EXPECT_GT(beads, 3);
    // A bead shown now is still small on its first frame.
    carts::PieceDef def = cart.segment;
    // The definition is a copy, so the new name does not reach the cart's own segment.
    def.name = "Late";
    carts::Piece& late = carts::CartBuilder::AddPiece(cart, def, false);
    Run(1 / 60.0f);
    // The plain look has its full size from the start, so the scale is below a half exactly when
    // the animation is on.
    EXPECT_EQ(late.body->transform.localScale.x < 0.5f, on);
    TearDown();
  }
}

}  // namespace
}  // namespace battle::match
