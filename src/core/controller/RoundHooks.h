#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "core/save/PairPlayerEnemy.h"
#include "core/save/Quest.h"
#include "engine/scene/Ref.h"

namespace core::controller {

// What the round asks of the other owners of the game scene. Every call has a do-nothing default, so a
// scene without one of them still runs the round's rules; the game scene binds the real ones.

// The UI shell: captions, popups and layers.
class ShellHooks {
 public:
  virtual ~ShellHooks() = default;
  virtual void UpdateCoinsVisual(int /*coins*/) {}
  virtual void UpdateGemsVisual(int /*gems*/) {}
  virtual void UpdateSkipitsVisual(int /*skipits*/) {}
  virtual void NotEnoughMoneyPopup() {}
  // A coin purchase fell short (after the withdrawal's own pop-up): offers coins for a video.
  virtual void NotEnoughMoneyDialog() {}
  virtual void NotEnoughGems() {}
  virtual void SplashCoins(int /*amount*/) {}
  virtual void OnStartGame() {}
  virtual void AllowFight() {}
  virtual void HideTabs() {}
  virtual void HideGameplayLayer() {}
  virtual void CloseTransition() {}  // the overlay that covers the scene reload
  // This round's win ranks the player up (the win reward is multiplied then).
  virtual bool RankUp() const { return false; }
};

// The facts of the fight in progress, as the match set-up knows them.
struct FightFacts {
  std::string enemyId;
  std::string enemyName;  // the nickname shown
  int enemyFlag = 0;
  bool enemyIsBoss = false;
  std::vector<int> enemySkinIndices;
  std::vector<save::SkinSetTypes> enemySkinTypes;
  std::string playerId;    // the player cart's blueprint id
  std::string playerName;  // the player cart's object name
  int playerIndex = -1;    // the player cart's template index
  bool playerTookDamage = false;
  int playerPieces = 0;
  std::string arenaName;
  int arenaSet = -1;
  int arenaIndex = -1;
};

// The match set-up: level choice, arena and carts, fight start and repair.
class LevelHooks {
 public:
  virtual ~LevelHooks() = default;
  // Chooses the level, builds the arena and both carts, hands the player's cart to the drawing.
  virtual void Init() {}
  // Activates arena and carts; sets the controller's state to play.
  virtual void OnStartFight() {}
  virtual void CreatePlayerRepairTemplate() {}
  virtual void RepairPlayer() {}
  // A battle sequence: several enemies in one fight.
  virtual bool IsBattle() const { return false; }
  virtual FightFacts Fight() const { return {}; }
};

// The ink drawing and the cart being drawn.
class DrawHooks {
 public:
  virtual ~DrawHooks() = default;
  virtual void Activate() {}  // the drawn pieces become the cart
  virtual float Ink() const { return 0; }
  virtual float InkMax() const { return 0; }
  virtual void ApplyBoostedWeapon() {}
};

// The fight cameras and the projection switch.
class CameraHooks {
 public:
  virtual ~CameraHooks() = default;
  virtual void StartFightCamera() {}
  virtual void GameOverWin() {}
  virtual void GameOverLose() {}
  virtual void RemoveWalls() {}  // the orbit camera lets the closing walls go
  virtual void EnableSwitch() {}
};

// The battle timer and its closing walls.
class TimerHooks {
 public:
  virtual ~TimerHooks() = default;
  virtual void InstantDisable() {}  // stopped and hidden at once
  // Shows the timer object; counting starts only when armed.
  virtual void Begin(bool /*armed*/, bool /*isBoss*/) {}
  // Shows the timer object and arms only the stalemate limit, for fights that have no time limit.
  virtual void BeginStalemateLimit() {}
  virtual void StopWalls() {}  // the walls stay where they are
  virtual void HideCaptions(bool /*oldDesignToo*/) {}
  // Stopped now; the object hides a second of game time later.
  virtual void FinishAndHide() {}
};

// The physics stepper's slow motion.
class StepperHooks {
 public:
  virtual ~StepperHooks() = default;
  // Eases toward `scale` at `speed` per second and back to 1 after `backTime` seconds.
  virtual void SetTimeScale(float /*scale*/, float /*speed*/, float /*backTime*/) {}
};

// A manager that the controller's start-up initialises in its turn: the shop, the starter pack.
class ManagerHooks {
 public:
  virtual ~ManagerHooks() = default;
  virtual void Init() {}
};

// The quest service.
class QuestHooks {
 public:
  virtual ~QuestHooks() = default;
  virtual void UpdateQuest(save::Quest::Types /*type*/, float /*amount*/, bool /*reset*/ = false) {}
  // The active quest's target of this type; 0 when none.
  virtual float TargetValue(save::Quest::Types /*type*/) const { return 0; }
};

// The garage upgrades; their levels live in the save record's `upgrades`.
class UpgradeHooks {
 public:
  virtual ~UpgradeHooks() = default;
  virtual void Init() {}
};

// The league: set up once the SDK is ready, and asked for the points of a win.
class LeagueHooks {
 public:
  virtual ~LeagueHooks() = default;
  virtual void Init() {}
  virtual bool Unlocked() const { return false; }
  // League points of one win, doubled while an XP booster runs.
  virtual int PointsPerWin() const { return 0; }
  virtual bool Boosted() const { return false; }
};

// The cart-part inventory.
class InventoryHooks {
 public:
  virtual ~InventoryHooks() = default;
  // Once the SDK is ready: binds the saved parts and shows their buttons.
  virtual void Init() {}
};

// The level map between rounds.
class MapHooks {
 public:
  virtual ~MapHooks() = default;
  // The event has just begun: its welcome panel.
  virtual void ShowWelcome() {}
};

// The one local notification kept pending, chosen again at every start of the game scene.
class NotificationHooks {
 public:
  virtual ~NotificationHooks() = default;
  virtual void ArbitrateNotifications() {}
};

// The base between rounds: its camera and layer.
class BaseHooks {
 public:
  virtual ~BaseHooks() = default;
  // Showing: the base camera and layer in place of the drawing's; hiding: the reverse.
  virtual void Show(bool /*showBase*/) {}
};

// The web page that may take an interstitial's place. Open returns false when there is no page to show
// (none built, switched off, or not working), so the round never waits on it.
class WebPageHooks {
 public:
  virtual ~WebPageHooks() = default;
  virtual bool Open() { return false; }
};

// The offline gate: fight starts wait while the device is offline, and the round freezes when the
// network drops during it. Unbound, everything passes.
class GateHooks {
 public:
  virtual ~GateHooks() = default;
  virtual void TryStartGame(std::function<void()> onStart) {
    if (onStart) onStart();
  }
  virtual void RegisterToInGameDisconnection(std::function<void()> /*onDisconnected*/,
                                             std::function<void()> /*onReconnected*/) {}
  virtual void UnregisterFromInGameDisconnection() {}
};

// A bound collaborator, or the do-nothing default. A component is held through a Ref, so a destroyed one
// reads as unbound; a plain object must outlive the hook.
template <class I>
class Hook {
 public:
  void Bind(I* target) {
    target_ = target;
    guard_ = nullptr;
    guarded_ = false;
  }
  template <class C>
  requires std::derived_from<C, I> && std::derived_from<C, engine::scene::Tracked>
  void Bind(C& component) {
    target_ = &component;
    guard_ = static_cast<engine::scene::Tracked*>(&component);
    guarded_ = true;
  }
  bool Bound() const { return target_ && (!guarded_ || guard_); }
  I* operator->() const { return Bound() ? target_ : &Fallback(); }

 private:
  static I& Fallback() {
    static I nothing;
    return nothing;
  }
  I* target_ = nullptr;
  engine::scene::Ref<engine::scene::Tracked> guard_;
  bool guarded_ = false;
};

struct RoundHooks {
  Hook<ShellHooks> shell;
  Hook<LevelHooks> level;
  Hook<DrawHooks> draw;
  Hook<CameraHooks> cameras;
  Hook<StepperHooks> stepper;
  Hook<TimerHooks> timer;
  Hook<QuestHooks> quests;
  Hook<UpgradeHooks> upgrades;
  Hook<ManagerHooks> shop;
  Hook<ManagerHooks> starterPack;
  Hook<LeagueHooks> leagues;
  Hook<InventoryHooks> inventory;
  Hook<MapHooks> maps;
  Hook<BaseHooks> base;
  Hook<NotificationHooks> notifications;
  Hook<WebPageHooks> webPage;
  Hook<GateHooks> gate;
};

}  // namespace core::controller
