#include "core/controller/GameController.h"

#include <algorithm>
#include <type_traits>

#include "core/config/FeatureManager.h"
#include "core/controller/Flags.h"
#include "core/save/SaveManager.h"
#include "core/services/AudioManager.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/Tutorial.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace core::controller {

using engine::base::Log;
using services::OrvanePellix;

namespace {
engine::scene::Ref<GameController> instance;

template <class T>
constexpr bool kNumeric = std::is_arithmetic_v<T>;

// The names of the record's numeric fields.
struct SaveFieldNames {
  std::vector<std::string> numeric;
  template <class T>
  void operator()(const char* name, T&) {
    if constexpr (kNumeric<T>) numeric.emplace_back(name);
  }
};

// One numeric field of a record, by name.
struct SaveFieldReader {
  std::string name;
  double value = 0;
  template <class T>
  void operator()(const char* field, T& v) {
    if constexpr (kNumeric<T>)
      if (name == field) value = static_cast<double>(v);
  }
};
}  // namespace

const config::FeatureConfiguration& Flags() {
  if (const auto* registered = config::FeatureManager::Config()) return *registered;
  static const config::FeatureConfiguration local;
  return local;
}

void PlaySound(const std::string& name) {
  if (auto* bank = services::AudioManager::instance.Get()) bank->Play(name);
}

void StopSound(const std::string& name) {
  if (auto* bank = services::AudioManager::instance.Get()) bank->Stop(name);
}

GameController::GameController() = default;

GameController* GameController::Inst() {
  GameController* live = instance.Get();
  return live && !live->IsDestroyed() ? live : nullptr;
}

void GameController::Awake() {
  engine::scene::Engine::Get().targetFrameRate = kTargetFrameRate;
  if (GameController* other = Inst(); other && other != this) {
    object().Destroy();
    return;
  }
  instance = this;
  live_ = true;
  RegisterWatches();
  save::SaveManager::controllerRecord = [] {
    GameController* gc = Inst();
    return gc ? gc->loadedData_ : nullptr;
  };
}

void GameController::Start() {
  if (!live_) return;
  Log::Info(">>>>>>>>>>>>   START   >>>>>>>>>>>>>");
  // Damaged pieces draw their cracks only while this is 1.
  engine::render::ShaderGlobals::SetGlobalInt("_cracksON", 1);
  LoadData();
  if (auto* tutorial = tutorialManager.Get()) tutorial->Init(*this);
  hooks.upgrades->Init();
  hooks.level->Init();
  hooks.shell->OnStartGame();
  OrvanePellix::SubscribeOnInitFinishedEvent([self = engine::scene::Ref<GameController>(this)](const auto&) {
    if (auto* gc = self.Get()) gc->OnSdkInitFinished();
  });
  state_ = States::draw;
  // The choice reads the league, which starts once the SDK is ready: with the SDK still starting, the
  // choice waits for it.
  arbitrationDue_ = true;
  if (sdkReady_) ArbitrateNotifications();
  OrvanePellix::OnGameInteractable();
  if (Flags().BannerEnabled && data().session >= Flags().BannerFirstTimeAppearance)
    OrvanePellix::ShowBanner();
  // The offline gate freezes the whole game while the network is gone.
  hooks.gate->RegisterToInGameDisconnection([] { engine::time::Frame().timeScale = 0; },
                                            [] { engine::time::Frame().timeScale = 1; });
  OrvanePellix::SetAppOpenRewardedInterstitial(
      [self = engine::scene::Ref<GameController>(this)] { return self ? self->coins_ : 0; },
      [self = engine::scene::Ref<GameController>(this)](int amount) {
        if (auto* gc = self.Get()) gc->GiveCoins(amount, true);
      });
  OnInitialized.Raise();
}

void GameController::OnDestroy() {
  if (live_) hooks.gate->UnregisterFromInGameDisconnection();
}

void GameController::LoadData() {
  // A new record (none stored) takes the same path: its defaults give the same live state.
  loadedData_ = save::SaveManager::Get().Load();
  save::SaveGame& record = *loadedData_;
  if (Flags().EnableSoundFXByDefault && !record.isDataRestored) {
    record.muted = false;  // once: the player's later choice stands
    record.isDataRestored = true;
  }
  coins_ = record.Coins;
  gems_ = record.Gems;
  hooks.shell->UpdateCoinsVisual(coins_);
  hooks.shell->UpdateGemsVisual(gems_);
  SetSkipits(record.Skipits);
  skipitWasSpent_ = false;  // taking the stored count is no spending
  startCoins_ = coins_;
  record.upgrades.resize(std::max<size_t>(record.upgrades.size(), save::SaveGame::kUpgradeTracks), 1);
  record.upgrades[0] = std::max(record.upgrades[0], record.lvlOffline);  // levels kept by older versions
  record.upgrades[1] = std::max(record.upgrades[1], record.lvlInk);
  if (record.firstTimeGameLaunched == save::SaveGame::Date::Min())
    record.firstTimeGameLaunched = engine::time::Clock::Now();
  ApplySound(!record.muted);
  ApplyVibro(!record.noVibro);
  if (Flags().BattleTimer) hooks.timer->InstantDisable();
  OnDataLoaded.Raise();
  dataLoaded_ = true;
}

void GameController::OnSdkInitFinished() {
  hooks.leagues->Init();
  hooks.inventory->Init();
  StartMapEvent();
  if (Flags().CartCustomizerEnabled) save::SaveManager::Flags.Set("chest_shown", false);
  sdkReady_ = true;
  if (arbitrationDue_) ArbitrateNotifications();
}

// Once a scene, after the league has started.
void GameController::ArbitrateNotifications() {
  arbitrationDue_ = false;
  if (Flags().notificationsEnabled && data().gamesPlayed > 11) hooks.notifications->ArbitrateNotifications();
}

// The event map begins at a boss interval once the player has reached its level; while it runs, the map
// is offered after the next round.
void GameController::StartMapEvent() {
  const auto& flags = Flags();
  const int wins = data().gamesWin;
  if (!flags.mapEnabled || wins + 1 < flags.mapShowStartingFromLevel) return;
  if (save::SaveManager::Ints.Get(kMapStartKey, -1) == -1) {
    if (gamesToBoss <= 0 || wins % gamesToBoss != 0) return;
    Log::Info("Event 01 start!");
    save::SaveManager::Ints.Set(kMapStartKey, wins + 1);
    hooks.maps->ShowWelcome();
    save::SaveManager::Flags.Set(kMapShownFlag, true);
  } else {
    save::SaveManager::Flags.Set(kMapShownFlag, false);
  }
}

void GameController::Save() {
  if (!loadedData_) return;
  loadedData_->Coins = coins_;
  loadedData_->Gems = gems_;
  if (auto* tutorial = tutorialManager.Get()) tutorial->WriteInto(loadedData_->lessonData);
  save::SaveManager::Get().Save(loadedData_);
}

void GameController::ApplySound(bool soundOn) { services::AudioManager::SwitchMute(!soundOn); }

void GameController::ApplyVibro(bool vibroOn) { services::Taptic::tapticOn = vibroOn; }

void GameController::Mute(bool soundOn) {
  data().muted = !soundOn;
  ApplySound(soundOn);
  PlaySound("clickPop");
}

void GameController::MuteVibro(bool vibroOn) {
  data().noVibro = !vibroOn;
  ApplyVibro(vibroOn);
  if (vibroOn) services::Taptic::Success();
}

void GameController::SwitchBase(bool showBase) {
  if (!Flags().baseEnabled) return;
  if (showBase && state_ != States::draw) return;
  if (!showBase && state_ != States::basebuild) return;
  state_ = showBase ? States::basebuild : States::draw;
  hooks.base->Show(showBase);
}

void GameController::ShowGDPR() {
  OrvanePellix::ShowGDPRSettings();
  Log::Info("GDPR button clicked");
}

// Once per run: the read-outs follow whichever controller is live, so they never go missing between rounds.
void GameController::RegisterWatches() {
  using engine::base::Watch;
  // Kept to the end of the process, past static destruction: never reset.
  static auto& watches = *new std::vector<Watch::Handle>;
  if (!watches.empty()) return;
  watches.push_back(Watch::Text("state", [] {
    GameController* gc = Inst();
    return std::string(gc ? StateName(gc->State()) : "none");
  }));
  watches.push_back(Watch::Number("coins", [] { return Inst() ? Inst()->coins_ : 0.0; }));
  watches.push_back(Watch::Number("gems", [] { return Inst() ? Inst()->gems_ : 0.0; }));
  watches.push_back(Watch::Number("skipits", [] { return Inst() ? Inst()->Skipits() : 0.0; }));
  save::SaveGame probe;
  SaveFieldNames names;
  probe.Describe(names);
  for (const std::string& field : names.numeric)
    watches.push_back(Watch::Number("save." + field, [field] {
      GameController* gc = Inst();
      if (!gc || !gc->loadedData_) return 0.0;
      SaveFieldReader reader{field};
      gc->loadedData_->Describe(reader);
      return reader.value;
    }));
}

}  // namespace core::controller
