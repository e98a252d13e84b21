/*
 * Runs the chest room from the key in a fight to the prizes after the round. Connect hooks it to
 * the game controller: loaded data picks the top skin, a fight start places a key or counts down
 * to one, and a finished round may open the room. There each OpenChest trades a stored key for the
 * next prize, and Exit hands control back to the round. The panel and the arena key learn of
 * changes through events, while the key count itself lives in the preference store.
 */
#include "meta/chestroom/ChestroomController.h"

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "meta/upgrades/UpgradeService.h"
#include "platform/prefs/Preferences.h"

namespace meta::chestroom {

namespace {

using core::controller::PlaySound;
using core::services::OrvanePellix;

core::config::ChestroomConfig Config() {
  return core::config::RemoteConfigsLoader::Get<core::config::ChestroomConfig>();
}

}  // namespace

void ChestroomController::Awake() {
  if (!inst) inst = engine::scene::Ref<ChestroomController>(this);
  RegisterWatches();
}

void ChestroomController::OnDestroy() {
  // A second instance never took `inst`, so its end must not clear the first one's.
  if (inst.Get() == this) inst = {};
}

bool ChestroomController::Enabled() { return core::controller::Flags().Chestroom; }

ChestroomKeys ChestroomController::Keys() const { return {platform::prefs::Preferences::Get(), Config()}; }

void ChestroomController::Connect(core::controller::GameController& controller) {
  gc = engine::scene::Ref<core::controller::GameController>(&controller);
  Listen(controller.OnFightStart, [this] { FightStart(); });
  // The top skin is chosen once per scene, before the room can open.
  Listen(controller.OnDataLoaded, [this] {
    if (!gc) return;
    // A generator of its own, so the room's draws leave the fights' sequence alone; the same run
    // seed and round give the same room.
    rng_.Seed(
        engine::base::Random::DerivedSeed(0xC4E57000ull + static_cast<uint64_t>(gc->data().gamesPlayed)));
    if (Enabled()) skin_ = ChooseSkin(gc->data(), skinCounts, rng_);
  });
  controller.AddPostRoundStep("chest room", [this] { return OfferAfterRound(true); });
  controller.AddPostRoundStep(
      "chest room", [this] { return OfferAfterRound(false); }, true);
}

// True means the room has taken over the end of the round; Exit then resumes it through
// PreNextLevel.
bool ChestroomController::OfferAfterRound(bool won) {
  if (!Enabled() || KeysCount() <= 2 || open_) return false;
  if (won) OrvanePellix::TrackCustomEventWithContext("ChestroomOpened");
  ShowRoom();
  return true;
}

void ChestroomController::FightStart() {
  if (!Enabled() || !gc || !gc->loadedData()) return;
  // Raised before a new key is placed; the other way round, it would hide that key too.
  OnHideKeys.Raise();
  ChestroomKeys keys = Keys();
  if (keys.IsKeyLevel(gc->data().gamesPlayed)) {
    // The upper end is exclusive, hence the + 1: x runs from 8 to 23.
    const int x = rng_.Range(kKeyMinX, kKeyMaxX + 1);
    OnKeyPlaced.Raise({static_cast<float>(x), 0, 0});
  } else {
    keys.UpdateSpawnCounter();
  }
}

bool ChestroomController::CollectKey(glm::vec3 keyPosition, bool showSideUI, int qty) {
  ChestroomKeys keys = Keys();
  // `showSideUI` doubles as the arena flag, so keys from the video leave the countdown to the next
  // arena key alone.
  if (!keys.Collect(qty, showSideUI)) return false;
  if (showSideUI) {
    OnKeyAdded.Raise(keys.Count(), keyPosition);
    PlaySound("ping");
    core::services::Taptic::Success();
  }
  OrvanePellix::TrackCustomEventWithContext("chestroom_key_collected");
  return true;
}

int ChestroomController::CheapestUpgrade() const {
  auto* upgrades = meta::upgrades::UpgradeService::inst.Get();
  return upgrades && upgrades->manager ? upgrades->manager->CheapestPrice() : 0;
}

ChestroomPrize ChestroomController::TopPrize() const {
  return skin_.isCoins ? ChestroomPrize{false, CheapestUpgrade()} : ChestroomPrize{true, Config().GrandTier};
}

// The state is reset before OnRoomShown, because the panel reads the prizes left and the top prize
// while handling it.
void ChestroomController::ShowRoom() {
  prizes_ = BuildPrizes(Config(), skin_, CheapestUpgrade(), rng_);
  prizeIndex_ = 0;
  canOpenGrand_ = false;
  open_ = true;
  OnRoomShown.Raise();
  PlaySound("coinDrop");
  OrvanePellix::TrackCustomEventWithContext("chestroom_panel_view");
}

// Prizes come out in the order of opening, whichever chest was tapped: the first gets index 0, the
// ninth index 8.
std::optional<ChestroomPrize> ChestroomController::OpenChest() {
  ChestroomKeys keys = Keys();
  if (!open_ || prizeIndex_ >= kChests || keys.Count() <= 0) return std::nullopt;
  core::services::Taptic::Light();
  const ChestroomPrize prize = TakePrize(prizes_, prizeIndex_, canOpenGrand_);
  ++prizeIndex_;
  keys.Consume();
  Pay(prize);
  return prize;
}

void ChestroomController::Pay(const ChestroomPrize& prize) {
  if (!gc || !gc->loadedData()) return;
  if (prize.isSkin) {
    GrantSkin(gc->data(), skin_);
  } else {
    gc->GiveCoins(prize.currencyValue);
  }
  gc->Save();
}

void ChestroomController::OnUserRewarded() {
  // Three keys fit only when none is held: 0 + 3 is allowed, 1 + 3 is refused, and then the top
  // skin is not unlocked either.
  if (!CollectKey({0, 0, 0}, false, ChestroomKeys::kMaxKeys)) return;
  canOpenGrand_ = true;
  OrvanePellix::TrackCustomEventWithContext("ChestroomRVWatched");
  OnKeysRefilled.Raise();
}

void ChestroomController::Exit() {
  // A repeated call stops here, so one visit moves the round on only once.
  if (!open_) return;
  open_ = false;
  canOpenGrand_ = false;
  OnRoomHidden.Raise();
  if (gc) gc->PreNextLevel();
}

void ChestroomController::RegisterWatches() {
  using engine::base::Watch;
  watches_.push_back(Watch::Number("chestroom.keys", [this]() -> double { return KeysCount(); }));
  watches_.push_back(Watch::Number("chestroom.open", [this]() -> double { return open_ ? 1 : 0; }));
  // Keeps the last visit's number after Exit, until ShowRoom sets it to zero.
  watches_.push_back(Watch::Number("chestroom.opened", [this]() -> double { return prizeIndex_; }));
}

}  // namespace meta::chestroom
