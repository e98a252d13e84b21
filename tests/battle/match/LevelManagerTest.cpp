/*
 * Runs whole levels in a scene with the packaged content: building the carts and arena, starting
 * the fight, repairing the player, showing the enemy's picture and moving through a sequence of
 * enemies. The manager reaches the game through hooks, which the fixture points at its own
 * counters and lists, so a test can see what was won and what the camera frames. Time passes only
 * when a test calls Run, and much of what is checked depends on when something happens. The usual
 * order is to create the level, start the fight, cause an event, then run past the wait.
 */
#include "battle/match/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleFixture.h"
#include "battle/arena/VisualPresetManager.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "battle/match/BattleTimer.h"
#include "battle/match/DestroyingWalls.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "scenes/SuddenDeath.h"

namespace battle::match {
namespace {

using engine::scene::Object;

// Stands in for the game around a LevelManager. Level() plugs in the hooks, loads the packaged
// content and calls Init, but leaves the fight unstarted, so a test can look at the level before
// OnStartFight. The camera hooks only record addresses, and Targets compares those addresses
// without following them.
class LevelManagerTest : public BattleFixture {
 protected:
  LevelManager& Level(LevelSettings settings = {}, int gamesWin = 0) {
    auto& level = scene().Create("LevelManager").Add<LevelManager>();
    level.hooks.isPlaying = [this] { return state == carts::GameState::play; };
    level.hooks.setPlaying = [this] { state = carts::GameState::play; };
    level.hooks.win = [this] { ++wins; };
    level.hooks.camera.add = [this](Object& o) { targets.push_back(&o); };
    level.hooks.camera.remove = [this](Object& o) { std::erase(targets, &o); };
    content = MatchContent::Load();
    level.Init(content, settings, templates, gamesWin, nullptr);
    return level;
  }
  bool Targets(const Object* o) const {
    return std::find(targets.begin(), targets.end(), o) != targets.end();
  }

  MatchContent content;
  AssetTemplateCatalog templates;
  std::vector<Object*> targets;
  int wins = 0;
};

TEST_F(LevelManagerTest, FirstLevelBuildsItsPairHiddenUntilTheFight) {
  auto& level = Level();
  ASSERT_TRUE(level.player && level.enemy() && level.arena());
  EXPECT_EQ(level.enemy()->id, "predefEnemy_Plank");
  EXPECT_EQ(level.player->object().name, "Cart 1");
  EXPECT_EQ(level.player->id, "player_Cart 1");
  // The enemy is built along with the level but stays inactive, so it can be examined here before
  // the fight shows it.
  EXPECT_FALSE(level.enemy()->object().activeSelf());
  level.OnStartFight();
  EXPECT_EQ(state, carts::GameState::play);
  EXPECT_TRUE(level.enemy()->object().activeSelf());
  EXPECT_TRUE(level.arena()->object().activeSelf());
}

TEST_F(LevelManagerTest, TheDrowningSplashIsTheActiveLookPresetsOwnAndPlaysWhereTheRiderWentUnder) {
  Object& presetObject = scene().Create("Sunny");
  auto& preset = presetObject.Add<arena::LightPreset>();
  Object& splash = scene().Create("Splash", &presetObject);
  splash.Add<engine::render::ParticleSystem>();
  preset.waterSplashParticle = &splash;
  scene().Create("Looks").Add<arena::VisualPresetManager>().defaultPreset = &preset;
  Run(1 / 60.0f);  // the looks choose their preset
  // The level is made only after that frame, because it has already taken the active preset's
  // splash by the time Level() returns.
  auto& level = Level();
  EXPECT_EQ(level.waterSplash.Get(), &splash);
  ASSERT_TRUE(fight().waterSplash);  // a rider going under replays it where it went under
  fight().waterSplash({3, -9, 0});
  EXPECT_EQ(splash.transform.Position(), glm::vec3(3, -9, 0));
  EXPECT_TRUE(splash.Get<engine::render::ParticleSystem>()->IsPlaying());
}

TEST_F(LevelManagerTest, RepairReplacesTheCartAndTheCameraDropsTheOldOneByIdentity) {
  auto& level = Level();
  level.OnStartFight();
  // The template has to be taken before the first repair, as the new cart is made from it. One
  // template serves both rounds below.
  level.CreatePlayerRepairTemplate();
  Run(0.5f);
  for (int round = 0; round < 2; ++round) {
    carts::Cart* old = level.player.Get();
    // The list is filled by hand with the cart, its seat and the enemy's seat. A repair must take
    // out the first two, add the new seat and leave the third, which emptying the list would not
    // do.
    targets = {&old->object(), &old->seat->object(), &level.enemy()->seat->object()};
    const glm::vec3 root = old->transform().Position();
    // Only the pieces are moved and the root stays, as after driving, so the seat's x and the
    // root's x no longer agree. The second round skips the move and repairs a cart that was itself
    // a repair.
    if (round == 0)  // driven away from where it was built
      for (auto& piece : old->pieces)
        if (piece) piece->transform().SetPosition(piece->transform().Position() + glm::vec3(4, 0, 0));
    const float seatX = old->seat->transform().Position().x;
    level.RepairPlayer();
    carts::Cart* fresh = level.player.Get();
    ASSERT_NE(fresh, old);
    EXPECT_FALSE(Targets(&old->object()));
    EXPECT_FALSE(Targets(&old->seat->object()));
    EXPECT_TRUE(Targets(&fresh->seat->object()));
    EXPECT_TRUE(Targets(&level.enemy()->seat->object())) << "the enemy stays framed";
    EXPECT_EQ(fight().player.Get(), fresh);
    // Where the old cart stood, not where it was built: its seat over the old seat, at the built height.
    EXPECT_NEAR(fresh->seat->transform().Position().x, seatX, 1e-3f);
    EXPECT_NEAR(fresh->transform().Position().y, root.y, 1e-4f);
    // Its lists hold its own pieces, so that its wheels drive and its weapons and pieces count.
    for (const auto* list : {&fresh->wheels, &fresh->weapons, &fresh->pieces}) {
      // Without this an empty list would pass, since the loop below would have nothing to check.
      ASSERT_FALSE(list->empty());
      for (const auto& piece : *list) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->object().GetInParent<carts::Cart>(), fresh);
      }
    }
    Run(0.1f);
  }
  EXPECT_TRUE(level.repairTemplate) << "the template serves every repair";
}

TEST_F(LevelManagerTest, ARepairedCartCastsItsBlobShadowsAgain) {
  auto& floor = scene().Create("Floor");
  floor.transform.localPosition = {8, -5.5f, 0};
  floor
      .Add<engine::render::MeshRenderer>(
          std::make_shared<engine::render::Mesh>(engine::render::MeshBuilder::Box({80, 1, 20})),
          engine::render::Material{})
      .receivesShadows = true;
  auto& level = Level();
  carts::Cart& cart = *level.player;
  // The stroke is given in the cart's own space, so it runs from wheel to seat to wheel wherever
  // the cart stands.
  auto local = [&cart](carts::Piece* p) { return glm::vec2(p->transform().localPosition); };
  auto* draw =
      &DrawOn(cart, {{local(cart.wheels[0].Get()), local(cart.seat.Get()), local(cart.wheels[1].Get())}});
  draw->Activate();
  level.OnStartFight();
  level.CreatePlayerRepairTemplate();
  Run(0.5f);
  // Gathers the names of the parts of the player's cart that cast a blob shadow. It asks the fight
  // for the player on every call, so after the repair it looks at the new cart, and it returns
  // names because the objects themselves are different ones by then.
  auto casters = [this] {
    std::vector<std::string> names;
    for (auto& d : engine::render::DrawList::Gather({&scene()}).meshes)
      if (d.renderer->blobShadow && d.renderer->object().GetInParent<carts::Cart>() == fight().player.Get())
        names.push_back(d.renderer->object().parent()->name);
    return names;
  };
  const auto before = casters();
  // Two empty lists would be equal as well, so there must be shadows to begin with.
  ASSERT_FALSE(before.empty());
  level.RepairPlayer();
  Run(0.1f);
  EXPECT_EQ(casters(), before);
}

TEST_F(LevelManagerTest, EnemyPreviewIsAPictureOnly) {
  Object& thumb = scene().Create("EnemyThumb");
  auto& loading = thumb.CreateChild("Loading").Add<engine::ui::Label>("Loading");
  auto& name = thumb.CreateChild("OpponentName").Add<engine::ui::Label>();
  auto& level = scene().Create("LevelManager").Add<LevelManager>();
  level.enemyThumb = thumb;
  content = MatchContent::Load();
  level.Init(content, {}, templates, 4, nullptr);  // a random, armed enemy with a driver
  // Long enough for the whole preview: the dots, then the picture, then the name.
  Run(1.6f);
  EXPECT_EQ(loading.text, "Loading...");
  EXPECT_FALSE(loading.object().activeSelf());
  EXPECT_EQ(name.text, level.enemy()->nickname);
  EXPECT_TRUE(name.object().activeSelf());
  Object* copy = nullptr;
  // The copy's name is not known here, so it is found as the child that is neither of the two
  // captions.
  for (auto& child : thumb.children())
    if (child->name != "Loading" && child->name != "OpponentName") copy = child.get();
  ASSERT_NE(copy, nullptr);
  int looks = 0;
  // Any component other than a mesh or sprite renderer fails the test, so the copy can neither
  // collide nor run the logic of a cart. The count guards against a copy with nothing in it.
  copy->Walk([&](Object& o) {
    for (auto& c : o.components()) {
      const bool look = dynamic_cast<engine::render::MeshRenderer*>(c.get()) ||
                        dynamic_cast<engine::render::SpriteRenderer*>(c.get());
      looks += look;
      EXPECT_TRUE(look) << o.name << " keeps " << typeid(*c).name();
    }
  });
  EXPECT_GT(looks, 5);
  // The negative x scale mirrors the picture from left to right.
  EXPECT_FLOAT_EQ(copy->transform.localScale.x, -0.7f);
}

TEST_F(LevelManagerTest, ThePreviewCountsThreeDotsThenShowsThePictureAndTheOpponentsName) {
  // As the drawing screen has it: the captions stand apart from the picture, the name's label under
  // its own object.
  Object& thumb = scene().Create("EnemyPicture");
  Object& captions = scene().Create("Pill");
  // The dots are added to the text the label starts with: "Loading" in the test above, "LOADING"
  // here.
  auto& loading = captions.CreateChild("Loading").Add<engine::ui::Label>("LOADING");
  Object& name = captions.CreateChild("OpponentName");
  auto& nameText = name.CreateChild("Text").Add<engine::ui::Label>();
  auto& level = scene().Create("LevelManager").Add<LevelManager>();
  level.enemyThumb = thumb;
  level.enemyThumbCaptions = captions;
  content = MatchContent::Load();
  level.Init(content, {}, templates, 4, nullptr);
  struct Row {
    float at;  // seconds after the level began
    const char* loading;
    bool picture, named;
  };
  float now = 0;
  for (const Row& row : {Row{0.2f, "LOADING", false, false}, Row{0.4f, "LOADING.", false, false},
                         Row{0.7f, "LOADING..", false, false}, Row{0.95f, "LOADING...", false, false},
                         Row{1.2f, "LOADING...", true, false}, Row{1.6f, "LOADING...", true, true}}) {
    // The times in the table count from the start, so only the difference is run: the second row
    // adds 0.2 s to reach 0.4. Each change falls between two rows, for example the first dot
    // between 0.2 and 0.4 s.
    Run(row.at - now);
    now = row.at;
    SCOPED_TRACE(row.at);
    EXPECT_EQ(loading.text, row.loading);
    EXPECT_EQ(!thumb.children().empty(), row.picture);
    EXPECT_EQ(name.activeSelf(), row.named);
    // The loading caption and the name trade places, so exactly one of them is showing at any
    // time.
    EXPECT_EQ(loading.object().activeSelf(), !row.named);
  }
  EXPECT_EQ(nameText.text, level.enemy()->nickname);
  level.OnStartFight();
  Run(0.1f);
  EXPECT_FALSE(level.enemyThumb) << "the picture goes with the fight";
}

TEST_F(LevelManagerTest, SequenceCountsEachEnemyOnceThroughTheWait) {
  LevelSettings s;
  s.setsEnabled = true;
  auto& level = Level(s, 4);
  ASSERT_EQ(level.enemies.size(), 3u);
  ASSERT_EQ(level.arenaSequence.size(), 3u);
  EXPECT_TRUE(level.IsBattle());
  level.OnStartFight();
  level.OnWinFight();
  level.OnWinFight();  // the same rider dies again during the wait
  Run(1.0f);
  // This call comes 1 s into the wait and must not start it again. At 2.2 s the next enemy is in,
  // which is only 1.2 s after this call, so the 2 s run from the first win.
  level.OnWinFight();
  EXPECT_EQ(level.currEnemy, 0);
  Run(1.2f);
  EXPECT_EQ(level.currEnemy, 1);
  EXPECT_EQ(fight().enemy.Get(), level.enemy());
  EXPECT_TRUE(level.enemy()->object().activeSelf());
  EXPECT_FALSE(level.enemies[0]->object().activeSelf());
  EXPECT_TRUE(Targets(level.arena()->leftWall.Get())) << "the camera frames the next entrance";
  level.OnWinFight();
  Run(2.1f);
  EXPECT_EQ(level.currEnemy, 2);
  EXPECT_EQ(wins, 0);
  // After the last enemy there is nothing to wait for, so the round is won at once, and the second
  // call adds no further win.
  level.OnWinFight();
  level.OnWinFight();
  EXPECT_EQ(wins, 1);
}

TEST_F(LevelManagerTest, AnExtraBlueprintLevelBuildsOneOfThePackagedExtraCarts) {
  LevelSettings s;
  s.extraBlueprintsProbability = 1;
  auto& level = Level(s, 15);
  ASSERT_TRUE(level.player && level.enemy());
  EXPECT_EQ(level.player->object().name.rfind("Extra Cart ", 0), 0u) << level.player->object().name;
  level.OnStartFight();
  Run(0.05f);
  EXPECT_TRUE(level.player->seat);
  EXPECT_TRUE(level.player->backWheel);
  // Two set wheels could still be the same piece, which this rules out.
  EXPECT_NE(level.player->frontWheel.Get(), level.player->backWheel.Get());
  EXPECT_FALSE(level.player->weapons.empty());
}

// Between two enemies of a sequence the round waits 2 s with the fight in play: the player's rider can
// still die there, by a weapon or by going under, and that loses the round at once.
TEST_F(LevelManagerTest, ThePlayersDeathDuringTheWaitBetweenEnemiesLosesAtOnce) {
  for (const bool water : {false, true}) {
    SCOPED_TRACE(water ? "drowned" : "weapon");
    // Each case needs a scene and a fight of its own. The target list and the win count belong to
    // this fixture and are therefore reset by hand.
    TearDown();
    SetUp();
    targets.clear();
    wins = 0;
    int losses = 0;
    LevelSettings s;
    s.setsEnabled = true;
    auto& level = Level(s, 4);
    fight().lose = [&losses] { ++losses; };
    level.OnStartFight();
    Run(0.1f);
    carts::Rider& rider = *level.player->seat->object().Get<carts::Rider>();
    auto touch = [](Object& other) {
      engine::physics::Contact2D c;
      c.other = other.GetInChildren<engine::physics::Collider2D>();
      return c;
    };
    // The enemy dies through its rider's contact with the ground, as in play, instead of by a
    // direct call to OnWinFight. The index still being 0 shows that the wait has begun but the
    // next enemy has not come.
    level.enemy()->seat->object().Get<carts::Rider>()->OnContactEnter2D(touch(*scene().Find("Ground")));
    ASSERT_EQ(level.currEnemy, 0);
    Run(0.5f);
    if (water) {
      // One unit below the killing height, so the next frames count the rider as gone under.
      level.player->seat->transform().SetPosition({0, fight().KillingHeight() - 1, 0});
      Run(0.1f);
      EXPECT_TRUE(rider.drown);
      EXPECT_EQ(fight().goType, carts::GameoverType::water);
    } else {
      // Any enemy of the sequence will do, since the current one may be unarmed. The weapon must
      // have hp left, and it is put on the enemy weapon layer so that the contact counts as a hit.
      carts::Piece* sword = nullptr;
      for (auto& cart : level.enemies)
        for (auto& w : cart->weapons)
          if (!sword && w && w->hp > 0) sword = w.Get();
      ASSERT_NE(sword, nullptr) << "no enemy of the sequence carries a weapon";
      sword->object().layer = carts::Rider::kEnemyWeaponLayer;
      rider.OnContactEnter2D(touch(sword->object()));
      EXPECT_EQ(fight().goType, carts::GameoverType::kill);
    }
    EXPECT_EQ(losses, 1);
    // With the 0.5 s already run this passes the 2 s wait. The round was decided by the loss, so
    // the win reported afterwards changes nothing.
    Run(2.0f);  // the transition runs all the same; the next enemy's death wins nothing
    EXPECT_EQ(level.currEnemy, 1);
    fight().WinFight();
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(fight().decided);
  }
}

TEST_F(LevelManagerTest, EachArenaOfASequenceClosesItsOwnWalls) {
  auto& walls = *scenes::BuildBattleTimer(scene()).object().Get<DestroyingWalls>();
  LevelSettings s;
  s.setsEnabled = true;
  auto& level = Level(s, 4);
  ASSERT_EQ(level.arenaSequence.size(), 3u);
  level.OnStartFight();
  // Measures from the arena being played at the time of the call, so equal results in different
  // arenas mean that the walls have moved along with the fight.
  auto offset = [&](const Object& o) {
    return o.transform.Position() - level.arena()->transform().Position();
  };
  const glm::vec3 parent = offset(walls.object());
  const glm::vec3 marker = offset(*scene().Find(walls.leftWallPosName));
  for (int next = 1; next < 3; ++next) {
    level.OnWinFight();
    Run(2.1f);
    ASSERT_EQ(level.currEnemy, next);
    // If the arenas stood in one place the offsets would match without anything having moved.
    ASSERT_GT(level.arena()->transform().Position().x, level.arenaSequence[0]->transform().Position().x);
    EXPECT_EQ(offset(walls.object()), parent) << "arena " << next;
    EXPECT_EQ(offset(*scene().Find(walls.leftWallPosName)), marker);
  }
  // This happens in the last arena, the one furthest from where the walls were built, so walls
  // left behind would show up clearly.
  walls.object().SetActive(true);
  walls.EnableWalls();
  EXPECT_NEAR(offset(*walls.leftWall).x, marker.x, 1e-3f) << "rises at this arena's marker";
  // Time enough for the walls to close. Their final places are counted from the walls' parent
  // object, not from the marker where they rose.
  Run(2.5f);
  EXPECT_NEAR(offset(*walls.leftWall).x, parent.x + DestroyingWalls::kClosedLeftX, 1e-3f);
  EXPECT_NEAR(offset(*walls.rightWall).x, parent.x + DestroyingWalls::kClosedRightX, 1e-3f);
}

}  // namespace
}  // namespace battle::match
