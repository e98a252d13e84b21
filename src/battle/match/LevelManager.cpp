/*
 * Builds the round that LevelChoice planned and steers it from the preview to the last fight. Init
 * plans, builds arenas, enemies and player, connects the fight's callbacks and starts the preview;
 * OnStartFight then wakes the carts and the arena. When an enemy dies, the fight context calls
 * OnWinFight, which either reports the win or, after a delay, moves on through NextArena. The
 * index currEnemy picks both the current arena and the current enemy, so the two lists have to run
 * in step. Whoever replaces a cart must update this class, FightContext and the camera together.
 */
#include "battle/match/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "battle/arena/VisualPresetManager.h"
#include "battle/cameras/CameraPoint.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/CartLook.h"
#include "battle/carts/CartTemplate.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "battle/effects/BlobProjector.h"
#include "battle/effects/FightEffects.h"
#include "battle/effects/PieceEffects.h"
#include "battle/match/DestroyingWalls.h"
#include "battle/physics/Physics2DSimulationManager.h"
#include "core/save/SaveManager.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace battle::match {

using carts::Cart;
using engine::base::Log;
using engine::scene::Object;
using engine::scene::Ref;
namespace tw = engine::tween;

namespace {
// BuildEnemy turns to this template when another fails to load; a failure of this one ends the
// attempts.
constexpr const char* kFallbackEnemy = "Prefabs/Enemies/EnemyCart_0";
int bestSequenceReach = 0;  // the most arenas of one battle sequence fought in, over the process
}  // namespace

void LevelManager::Awake() {
  // The names must be there before Init, which hands names_ to LevelChoice for its random
  // opponents.
  names_ = OpponentNames(NameLoader::GetNames());
  using engine::base::Watch;
  watches_.push_back(Watch::Number("fight.piecesHit", [this] { return piecesHit; }));
  watches_.push_back(Watch::Number("fight.piecesBroken", [this] { return piecesBroken; }));
  watches_.push_back(Watch::Number("fight.killEffects", [this] { return killEffects; }));
  // The share of the screen's width that the two carts' pieces span, as the fight camera frames them.
  watches_.push_back(Watch::Number("fight.cartsSpan", [this] {
    const auto* camera = engine::render::Camera::Main();
    const glm::vec2 screen = engine::input::Input::Get().ScreenSize();
    if (!camera || screen.x <= 0) return 0.0;
    // The range starts inverted, so without a live piece hi stays below lo and the share is 0.
    // Positions are clamped to the screen: on a width of 1000, pieces from -50 to 600 span 0.6.
    float lo = screen.x, hi = 0;
    for (const Cart* cart : {player.Get(), enemy()})
      for (const auto& ref : cart ? cart->pieces : std::vector<engine::scene::Ref<carts::Piece>>{})
        if (const carts::Piece* p = ref.Get(); p && p->alive) {
          const float x = camera->WorldToScreen(p->transform().Position(), glm::ivec2(screen)).x;
          lo = std::min(lo, std::max(x, 0.0f));
          hi = std::max(hi, std::min(x, screen.x));
        }
    return hi > lo ? static_cast<double>((hi - lo) / screen.x) : 0.0;
  }));
  // How the fight ended: 0 not yet, 1 a weapon, 2 the ground, 3 the water, 4 the walls.
  watches_.push_back(Watch::Number(
      "fight.goType", [this] { return static_cast<double>(carts::FightContext::Of(scene()).goType); }));
  watches_.push_back(Watch::Number("fight.sequenceReach", [] { return bestSequenceReach; }));
  // How this round's pair was chosen.
  watches_.push_back(Watch::Text("fight.level", [this] {
    // The names are picked by the number of the LevelKind value, so their order must follow that
    // enum and a new kind needs a name here.
    static constexpr const char* kKinds[] = {"sequence",       "firstLevel",  "boss",  "revenge",
                                             "extraBlueprint", "matchmaking", "random"};
    return std::string(kKinds[static_cast<int>(plan_.kind)]);
  }));
  // The scale the fight's physics eases toward: below 1 in slow motion.
  watches_.push_back(Watch::Number("fight.timeScale", [] {
    auto* stepper = physics::Physics2DSimulationManager::Instance();
    return stepper ? stepper->targetTimeScale : 1.0f;
  }));
}

std::string LevelManager::RandomName() { return names_.RandomName(engine::base::Random::Game()); }

bool LevelManager::BossFightCondition(int gamesWin) {
  return LevelChoice::BossFightCondition(gamesWin, LevelSettings::FromFeatures());
}

// Gives null once currEnemy lies past the arenas that were built, so callers have to check.
Arena* LevelManager::arena() const {
  return currEnemy < static_cast<int>(arenaSequence.size())
             ? arenaSequence[static_cast<size_t>(currEnemy)].Get()
             : nullptr;
}

Cart* LevelManager::enemy() const {
  return currEnemy < static_cast<int>(enemies.size()) ? enemies[static_cast<size_t>(currEnemy)].Get()
                                                      : nullptr;
}

void LevelManager::Init() {
  const auto save = core::save::SaveManager::Get().Load();
  // Points into the loaded save, as does the history passed below; save must therefore stay alive
  // until the inner Init returns.
  const core::save::PairPlayerEnemy* revenge = save->revancheData ? &*save->revancheData : nullptr;
  try {
    const MatchContent content = MatchContent::Load();
    const AssetTemplateCatalog templates;
    Init(content, LevelSettings::FromFeatures(), templates, save->gamesWin, revenge, &*save);
  } catch (const engine::assets::AssetError& e) {
    Log::Error("The level cannot be built: {}", e.what());
  }
}

void LevelManager::Init(const MatchContent& content, const LevelSettings& settings,
                        const TemplateCatalog& templates, int gamesWin,
                        const core::save::PairPlayerEnemy* revenge, const core::save::SaveGame* history) {
  allowSets = settings.setsEnabled;
  setsLength = settings.setsLength;
  LevelChoice choice(content, settings, templates, names_, engine::base::Random::Game());
  choice.UseMatchData(history);
  plan_ = choice.Choose(gamesWin, revenge);
  Build(plan_);
  // The sequence counts the enemies that were really built, not those planned, so it must be
  // created after Build. A failed enemy would otherwise leave a fight that nobody can win.
  sequence_ = BattleSequence(static_cast<int>(enemies.size()));
  currEnemy = 0;
  // Needs currEnemy and the built carts, because it copies the current player and enemy into the
  // fight context.
  BindFight();
  if (Cart* e = enemy()) {
    if (auto* ui = core::ui::UIManager::inst.Get()) ui->SetEnemyWidget(e->nickname, e->flagID, e->isBoss);
    // The first enemy was left active by BuildEnemy and is hidden here until OnStartFight; the
    // preview shows a copy of it meanwhile.
    e->object().SetActive(false);
  }
  InitThumb();
  if (player && hooks.playerChanged) hooks.playerChanged(*player);
  if (auto* point = cameraPoint.Get()) {
    // The camera point gets both carts before its own Init runs.
    point->player = player;
    point->enemy = enemy();
    point->Init();
  }
  UpdateWaterSplashFromPreset();
}

glm::vec3 LevelManager::ArenaOrigin() const {
  return arenaSpawnPoint ? arenaSpawnPoint->transform.Position() : glm::vec3(0);
}

// Arenas come first because carts are placed at their spawn points. An arena or enemy that fails
// is left out of its list, which moves later ones forward by one.
void LevelManager::Build(const LevelPlan& plan) {
  isBossLevel = plan.isBossLevel;
  for (const ArenaPlan& a : plan.arenas)
    if (Arena* built = BuildArenaAt(a)) arenaSequence.emplace_back(built);
  // BuildEnemy and BuildPlayer read arenaSequence without checking for an empty list, so nothing
  // more can be built without an arena.
  if (arenaSequence.empty()) return;
  for (const EnemyPlan& e : plan.enemies)
    if (Cart* built = BuildEnemy(e)) enemies.emplace_back(built);
  player = BuildPlayer(plan.player);
}

Arena* LevelManager::BuildArenaAt(const ArenaPlan& plan) {
  try {
    Arena& a = BuildArena(scene(), plan.path, ArenaOrigin() + glm::vec3(plan.offsetX, 0, 0));
    a.arenaSet = plan.arenaSet;
    a.arenaIndex = plan.arenaIndex;
    // Without a hook the arena counts the game as running.
    a.isPlaying = [this] { return !hooks.isPlaying || hooks.isPlaying(); };
    a.onFightAllowed = [this](Arena& opened) {
      // Completes the camera change that NextArena began: the arena's left wall leaves the frame
      // and the enemy's seat takes its place.
      if (hooks.camera.remove && opened.leftWall) hooks.camera.remove(*opened.leftWall);
      if (hooks.camera.add && enemy() && enemy()->seat) hooks.camera.add(enemy()->seat->object());
    };
    if (auto* detector = a.trigger ? a.trigger->Get<ArenaEntranceDetector>() : nullptr)
      detector->isLivePlayerPiece = [](Object& o) {
        const auto* piece = o.GetInParent<carts::Piece>();
        return piece && piece->alive && piece->isPlayer;
      };
    if (hooks.arenaBuilt) hooks.arenaBuilt(a);
    return &a;
  } catch (const engine::assets::AssetError& e) {
    Log::Error("Arena {} cannot be built: {}", plan.path, e.what());
    return nullptr;
  }
}

Cart* LevelManager::BuildEnemy(const EnemyPlan& plan) {
  // An enemy planned for an arena that was not built goes to the last one: arena 3 with two arenas
  // becomes index 1. The subtraction relies on the list not being empty.
  Arena* at = arenaSequence[std::min(static_cast<size_t>(plan.arena), arenaSequence.size() - 1)].Get();
  try {
    const carts::CartTemplate t = carts::CartTemplate::Load(plan.path);
    carts::CartBuildDef def;
    def.position = glm::vec2(at->EnemySpawnPoint().Position());
    def.enemy = true;
    Cart& cart = carts::CartBuilder::Build(scene(), t, def);
    cart.id = plan.id;
    cart.nickname = plan.nickname;
    cart.flagID = plan.flag;
    // Tests for the prefix that LevelChoice gives its boss ids, such as "boss 3".
    cart.isBoss = plan.id.rfind("boss ", 0) == 0;
    // Random and saved looks are applied here; EnemyLook::asTemplate matches neither test and
    // keeps the look the template came with.
    if (plan.look == EnemyLook::random) cart.GenerateLook();
    if (plan.look == EnemyLook::saved) {
      std::vector<carts::SkinType> types;
      for (auto s : plan.saved.enemySkinTypes) types.push_back(static_cast<carts::SkinType>(s));
      cart.ApplyLookData(plan.saved.enemySkinIndices, types);
    }
    cart.FlyOwnFlag();  // templates and saved looks may carry another flag than the header's
    // Build adds a cart to enemies after this method returns, so the list is still empty for the
    // first enemy, and that one stays active.
    if (!enemies.empty()) cart.object().SetActive(false);  // later enemies wait for their turn
    return &cart;
  } catch (const engine::assets::AssetError& e) {
    Log::Error("Enemy {} cannot be built: {}", plan.path, e.what());
    // Stops the recursion: the fallback is tried once, and if it fails too the enemy is missing.
    if (plan.path == kFallbackEnemy) return nullptr;
    EnemyPlan fallback = plan;  // a fight is still owed: the first regular enemy stands in
    // Nickname, flag and arena stay as planned, but the id changes with the path. A boss replaced
    // this way therefore loses its boss mark.
    fallback.path = fallback.id = kFallbackEnemy;
    fallback.look = EnemyLook::random;
    return BuildEnemy(fallback);
  }
}

Cart* LevelManager::BuildPlayer(const PlayerPlan& plan) {
  if (plan.empty()) return nullptr;
  try {
    const carts::CartTemplate t = carts::CartTemplate::Load(plan.path);
    carts::CartBuildDef def;
    // The player starts in the first arena, also in a battle sequence.
    def.position = glm::vec2(arenaSequence.front()->PlayerSpawnPoint().Position());
    Cart& cart = carts::CartBuilder::Build(scene(), t, def);
    cart.object().name = t.name;
    cart.id = "player_" + t.name;
    // A plan index of -1, as for extra blueprints, leaves the cart's own default index in place.
    if (plan.index >= 0) cart.index = plan.index;
    return &cart;
  } catch (const engine::assets::AssetError& e) {
    Log::Error("Player blueprint {} cannot be built: {}", plan.path, e.what());
    return nullptr;
  }
}

// Gives the scene's fight context its two carts and the reactions to what happens in the fight. It
// runs once in Init; later changes of enemy or player are written to the context by NextArena and
// RepairPlayer.
void LevelManager::BindFight() {
  auto& fight = carts::FightContext::Of(scene());
  fight.player = player;
  fight.enemy = enemy();
  // The callbacks are kept by the fight context, so they hold a checked reference instead of a
  // bare this and do nothing for a manager that is gone.
  Ref<LevelManager> self(this);
  fight.winFight = [self] {
    if (self) self->OnWinFight();
  };
  fight.killingHeight = [self] {
    // The arena is looked up at each call, so the height follows the battle sequence from one
    // arena to the next. Without an arena the default height applies.
    const Arena* a = self ? self->arena() : nullptr;
    return a ? a->KillingPlaneY() : Arena::kDefaultKillingPlaneY;
  };
  fight.criticalSplash = [self](Object& target) {
    if (self) self->CriticalSplash(target);
  };
  fight.riderFell = [self](Object& rider) {
    if (self) self->KillEffect(rider);
  };
  fight.waterSplash = [self](glm::vec3 at) {
    if (self) self->WaterSplash(at);
  };
  fight.pieceHit = [self](carts::Piece& struck, float c) {
    // The effect does not depend on the manager; only the counter behind the watch does.
    effects::PieceEffects::Hit(struck, c);
    if (self) ++self->piecesHit;
  };
  fight.pieceBroken = [self](carts::Piece& piece) {
    effects::PieceEffects::Break(piece);
    if (self) ++self->piecesBroken;
  };
}

// Collects the facts of the current fight. A missing cart or arena is no error: its fields keep
// the defaults of FightFacts.
core::controller::FightFacts LevelManager::Fight() const {
  core::controller::FightFacts f;
  if (const Cart* e = enemy()) {
    f.enemyId = e->id;
    f.enemyName = e->nickname;
    f.enemyFlag = e->flagID;
    f.enemyIsBoss = e->isBoss;
    std::vector<carts::SkinType> types;
    e->SaveLookData(f.enemySkinIndices, types);
    // The cast carries the number over, so both skin enums must give the same values to the same
    // types; BuildEnemy casts back in the same way for a saved look.
    for (auto t : types) f.enemySkinTypes.push_back(static_cast<core::save::SkinSetTypes>(t));
  }
  if (const Cart* p = player.Get()) {
    f.playerId = p->id;
    f.playerName = p->object().name;
    f.playerIndex = p->index;
    f.playerTookDamage = p->damaged;
    f.playerPieces = static_cast<int>(p->pieces.size());
  }
  if (const Arena* a = arena()) {
    f.arenaName = a->object().name;
    f.arenaSet = a->arenaSet;
    f.arenaIndex = a->arenaIndex;
  }
  return f;
}

void LevelManager::OnStartFight() {
  // Comes first so that the game state is already playing when the arena and the carts wake and
  // ask for it.
  if (hooks.setPlaying) hooks.setPlaying();
  if (player) player->Activate();
  if (Arena* a = arena()) {
    a->Activate();
    FollowWithWalls(*a);
  }
  if (auto* looks = scene().FindComponent<arena::VisualPresetManager>()) {
    looks->UpdateWaterLevel();
    // Repeats the lookup made in Init, so a preset whose splash has become available since then is
    // used.
    UpdateWaterSplashFromPreset();
  }
  if (Cart* e = enemy()) {
    // Undoes the hiding from Init before the cart is activated.
    e->object().SetActive(true);
    e->Activate();
  }
  if (enemyThumb) enemyThumb->Destroy();
  if (editorDecor) {
    Object& decor = *editorDecor;
    glm::vec3 to = decor.transform.Position();
    to.y = kDecorRaiseY;
    // The decor may be destroyed during the tween, so its end checks a reference before hiding the
    // object.
    Ref<Object> ref(decor);
    tw::Move(decor.transform, to, 1).OnComplete([ref] {
      if (ref) ref->SetActive(false);
    });
  }
}

// Keeps an inactive copy of the cart as it is at this moment, and RepairPlayer restores exactly
// that state. It should therefore be called before the fight does damage; later calls change
// nothing while the copy exists.
void LevelManager::CreatePlayerRepairTemplate() {
  if (!player || repairTemplate) return;
  Object& copy = player->object().Clone();
  copy.SetActive(false);
  // The copy would share the cart's shadow discs, and destroying it would take them along.
  for (auto* blob : copy.GetAllInChildren<effects::BlobProjector>(true)) {
    // A disc whose parent is the copied projector was cloned with it and can go. Any other disc
    // belongs to the original cart and must remain.
    if (Object* disc = blob->blobSprite.Get(); disc && disc->parent() == &blob->object()) disc->Destroy();
    blob->Unlink();
  }
  repairTemplate = copy.Get<Cart>();
}

// Replaces the player's cart with a fresh clone of the repair template. The template itself is
// never used up, so a repair can happen more than once; without a player or a template nothing
// changes.
void LevelManager::RepairPlayer() {
  if (!player || !repairTemplate) return;
  Cart& old = *player;
  // A cart's root stays where the cart was built while its pieces move: the new cart goes where the old
  // one's seat is now, at the height it was built at, so that it is not thrown back into closing walls.
  glm::vec3 position = old.transform().Position();
  if (old.seat && repairTemplate->seat)
    position.x = old.seat->transform().Position().x -
                 (repairTemplate->seat->transform().Position().x - repairTemplate->transform().Position().x);
  // The old cart's objects stay alive until the end of the frame: the camera drops exactly these, so the
  // end of the fight never frames a cart that is gone.
  Object* oldSeat = old.seat ? &old.seat->object() : nullptr;
  Object* oldRoot = &old.object();
  // The shadow discs stay: unlinked from the old cart, which takes linked ones along, then handed on.
  std::vector<effects::BlobProjector*> blobs = old.object().GetAllInChildren<effects::BlobProjector>(true);
  old.object().Destroy();
  Object& copy = repairTemplate->object().Clone();
  const auto freshBlobs = copy.GetAllInChildren<effects::BlobProjector>(true);
  // Projectors are paired by their order in the hierarchy, up to the shorter list. The old ones
  // can still be read because destroyed objects last until the end of the frame.
  for (size_t i = 0; i < blobs.size() && i < freshBlobs.size(); ++i) freshBlobs[i]->Link(*blobs[i]);
  copy.transform.SetPosition(position);
  copy.transform.SetRotation(glm::quat(1, 0, 0, 0));
  copy.SetActive(true);
  Cart& fresh = *copy.Get<Cart>();
  fresh.Activate();
  // Runs after the activation, so the new cart starts at rest whatever motion its bodies had taken
  // on.
  for (auto* body : copy.GetAllInChildren<engine::physics::Body2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  // Fight reports this flag as damage taken by the player, so after a repair the report starts
  // afresh.
  fresh.damaged = false;
  fresh.complete = false;
  player = fresh;
  // The fight context holds its own reference to the player and would otherwise go on with the
  // destroyed cart.
  carts::FightContext::Of(scene()).player = player;
  if (hooks.camera.remove) {
    if (oldSeat) hooks.camera.remove(*oldSeat);
    hooks.camera.remove(*oldRoot);
  }
  if (hooks.camera.add && fresh.seat) hooks.camera.add(fresh.seat->object());
  // The boost belongs to the cart, not to the player, so the new cart has to receive it again.
  if (hooks.isBoostMode && hooks.isBoostMode()) fresh.ApplyBoostedWeapon();
  // Comes last, so that listeners see a cart that is placed, active and known to the fight.
  if (hooks.playerChanged) hooks.playerChanged(fresh);
}

// Leaves the decision to the sequence: a death it does not count is ignored, the last one wins the
// battle, and any other leads to the next arena.
void LevelManager::OnWinFight() {
  switch (sequence_.OnEnemyDied(currEnemy)) {
    case BattleSequence::Step::ignored: return;
    case BattleSequence::Step::won:
      Log::Info("The whole battle won!");
      if (hooks.win) hooks.win();
      return;
    case BattleSequence::Step::next:
      Log::Info("{} of {} defeated!", currEnemy + 1, enemies.size());
      // The killed rider is dead for good, so only the player's death can decide the wait: it loses at once.
      carts::FightContext::Of(scene()).NextFight();
      // Until NextArena runs, currEnemy still points to the defeated enemy, so arena and enemy
      // keep returning the finished fight during the delay.
      tw::Tweens::Of(scene()).DelayedCall(
          *this, kNextEnemyDelay, [this] { NextArena(); }, true);
      return;
  }
}

void LevelManager::NextArena() {
  // Enemy and seat are remembered before currEnemy moves on, because enemy() returns the next cart
  // afterwards.
  Cart* killed = enemy();
  Object* killedSeat = killed && killed->seat ? &killed->seat->object() : nullptr;
  // The exit opens before Advance is asked, so it opens even if the sequence does not move on.
  if (Arena* a = arena()) a->AllowExit();
  if (!sequence_.Advance()) return;
  currEnemy = sequence_.current();
  // currEnemy counts from 0, so index 2 means a reach of 3 arenas.
  bestSequenceReach = std::max(bestSequenceReach, currEnemy + 1);
  Arena* next = arena();
  if (next) {
    next->AllowEnter();
    FollowWithWalls(*next);
  }
  if (killed) killed->object().SetActive(false);
  if (Cart* e = enemy()) {
    e->object().SetActive(true);
    e->Activate();
  }
  auto& fight = carts::FightContext::Of(scene());
  // The new enemy must be in the context before NextFight prepares the coming fight. This is the
  // second call per change; the one in OnWinFight covered the wait.
  fight.enemy = enemy();
  fight.NextFight();
  if (hooks.camera.remove && killedSeat) hooks.camera.remove(*killedSeat);
  // Until the next fight is allowed, the camera frames the new arena's left wall; onFightAllowed
  // from BuildArenaAt later swaps it for the enemy's seat.
  if (hooks.camera.add && next && next->leftWall) hooks.camera.add(*next->leftWall);
}

void LevelManager::FollowWithWalls(Arena& a) {
  if (auto* walls = scene().FindComponent<DestroyingWalls>(true)) walls->FollowArena(a.object());
}

void LevelManager::KillEffect(Object& rider) {
  const auto* r = rider.Get<carts::Rider>();
  glm::vec3 at = rider.transform.Position();
  at.z += effects::PieceEffects::kInFront;
  // An object without a Rider component gets the enemy's colour.
  effects::FightEffects::Kill(scene(), at, carts::CartLook::SideColor(!r || r->isEnemy));
  ++killEffects;
}

void LevelManager::CriticalSplash(Object& target) {
  // The kill effect plays in any case; only the extra splash depends on criticalSplashPS being
  // set.
  KillEffect(target);
  if (!criticalSplashPS) return;
  Object& splash = *criticalSplashPS;
  // The splash is one shared object that hangs under the latest target and moves with it. The
  // position is set after the change of parent, so the offset is measured from where the target is
  // now.
  splash.SetParent(&target);
  splash.transform.SetPosition(target.transform.Position() + kCriticalSplashOffset);
  if (auto* ps = splash.Get<engine::render::ParticleSystem>()) ps->Play();
}

void LevelManager::WaterSplash(glm::vec3 at) {
  auto* ps = waterSplash ? waterSplash->Get<engine::render::ParticleSystem>() : nullptr;
  if (ps) {
    // Stops a splash that may still be running before moving it, so the new one starts at the new
    // place.
    ps->Stop();
    waterSplash->transform.SetPosition(at);
    ps->Play();
    return;
  }
  // No splash of the scene's own: the shared burst in the active look's water colour.
  const auto* looks = scene().FindComponent<arena::VisualPresetManager>();
  // With no preset manager or no active preset, the colour falls back to the default of
  // LookPreset.
  const arena::LightPreset* preset = looks ? looks->ActivePreset() : nullptr;
  effects::FightEffects::Splash(scene(), at,
                                preset ? preset->look.waterColor : arena::LookPreset{}.waterColor);
}

// Runs in Init and again at the start of the fight. A preset without a usable splash leaves the
// earlier waterSplash untouched.
void LevelManager::UpdateWaterSplashFromPreset() {
  auto* looks = scene().FindComponent<arena::VisualPresetManager>();
  if (!looks) return;
  const arena::LightPreset* preset = looks->ActivePreset();
  Object* splash = preset ? preset->waterSplashParticle.Get() : nullptr;
  // Without one the shared burst stands in (WaterSplash), so a missing splash is no fault.
  if (!splash || !splash->Get<engine::render::ParticleSystem>()) return;
  waterSplash = Ref<Object>(*splash);
  Log::Info("Using water splash from preset: {}", preset->object().name);
}

// Reduces a cloned cart to its mesh and sprite renderers, so that it can be shown without physics
// or game logic. The copy must still be inactive when this runs, or its components would wake
// first.
void MakePicture(Object& copy) {
  // A shadow disc still under its owner would show as a black patch in the picture.
  for (auto* blob : copy.GetAllInChildren<effects::BlobProjector>(true))
    if (Object* disc = blob->blobSprite.Get(); disc && disc->parent() == &blob->object()) disc->Destroy();
  copy.Walk([](Object& o) {
    for (auto& c : o.components()) {
      const bool look = dynamic_cast<engine::render::MeshRenderer*>(c.get()) ||
                        dynamic_cast<engine::render::SpriteRenderer*>(c.get());
      if (!look) {
        // Destruction takes effect later, so the component is disabled as well and cannot act in
        // the meantime.
        c->SetEnabled(false);
        c->Destroy();
      }
    }
  });
}

// Runs the preview of the opponent on a timeline: dots are added at 0.3, 0.6 and 0.9 seconds, the
// picture of the cart appears at 1, and the name replaces the loading caption at 1.5. Missing
// captions are skipped one by one.
void LevelManager::InitThumb() {
  if (!enemyThumb || !enemy()) return;
  Object* captions = enemyThumbCaptions ? enemyThumbCaptions.Get() : enemyThumb.Get();
  auto label = [captions](const char* name) -> engine::ui::Label* {
    Object* o = captions->Find(name);
    if (!o) return nullptr;
    auto* own = o->Get<engine::ui::Label>();
    // The label may sit on the named object itself or somewhere below it.
    return own ? own : o->GetInChildren<engine::ui::Label>(true);
  };
  Object* opponentObject = captions->Find("OpponentName");
  engine::ui::Label* loading = label("Loading");
  engine::ui::Label* opponent = label("OpponentName");
  const std::string nickname = enemy()->nickname;
  if (opponentObject) opponentObject->SetActive(false);
  if (opponent) opponent->text = nickname;
  if (loading) loading->object().SetActive(true);
  auto& tweens = tw::Tweens::Of(scene());
  // OnStartFight can destroy the thumb before the timeline ends, so the delayed steps hold
  // references and check them.
  Ref<Object> thumb = enemyThumb;
  Ref<Cart> shown = enemy();
  tweens.DelayedCall(
      *this, 1,
      [thumb, shown] {
        if (!thumb || !shown) return;
        const bool wasActive = shown->object().activeSelf();
        shown->object().SetActive(
            false);  // the copy starts inactive: nothing of it wakes before it is stripped
        Object& copy = shown->object().Clone(thumb.Get());
        // Restores the earlier state instead of switching the cart on: it is normally hidden
        // before the fight, but may already be active if the fight has begun.
        shown->object().SetActive(wasActive);
        // Size, rotation and position are local to the thumb, which is the copy's parent, and
        // replace those taken over from the cart.
        copy.transform.localScale = kPreviewScale;
        copy.transform.localRotation = glm::quat(1, 0, 0, 0);
        copy.transform.localPosition = kPreviewPosition;
        MakePicture(copy);
        copy.SetActive(true);
      },
      true);
  Ref<engine::ui::Label> loadingRef(loading), opponentRef(opponent);
  Ref<Object> opponentShown(opponentObject);
  for (float at : {0.3f, 0.6f, 0.9f})
    tweens.DelayedCall(
        *this, at,
        [loadingRef] {
          if (loadingRef) loadingRef->text += ".";
        },
        true);
  tweens.DelayedCall(
      *this, 1.5f,
      [loadingRef, opponentRef, opponentShown, nickname] {
        if (loadingRef) loadingRef->object().SetActive(false);
        if (opponentRef) opponentRef->text = nickname;
        if (opponentShown) opponentShown->SetActive(true);
      },
      true);
}

}  // namespace battle::match
