/*
 * Brings one game up step by step, drives it frame by frame and takes it down again. Start
 * resolves the data folder, opens the stores, starts the SDK and the ad network, checks the
 * content and loads the first scene; a step that fails there sets the error and returns null.
 * Frame then has to be called repeatedly with the real time passed. Process-wide holders get raw
 * pointers to objects the session owns, so the destructor clears those holders while the objects
 * still live.
 */
#include "app/Session.h"

#include "arbo/ArboAdNetwork.h"

#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigsLoader.h"
#include "core/debug/OfflineEarningsDebuggerScreen.h"
#include "core/save/SaveManager.h"
#include "core/services/SdkStartup.h"
#include "core/ui/HorizontalSafeAreaInset.h"
#include "core/ui/helpers/VersionDisplay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "meta/liveops/NativeSquareDebuggerScreen.h"
#include "platform/android/ArboPluginStandIn.h"
#include "platform/android/IconSwitcher.h"
#include "platform/device/DataFolder.h"
#include "platform/links/DeepLinks.h"
#include "platform/links/UrlOpener.h"
#include "platform/notify/DesktopNotifications.h"
#include "platform/prefs/FilePreferences.h"
#include "platform/sdk/Sdk.h"
#include "progression/leaderboard/LeaderboardDebuggerScreen.h"
#include "progression/leagues/LeagueDebuggerScreen.h"
#include "progression/notifications/NotificationManager.h"
#include "scenes/ArboDebuggerScreen.h"
#include "scenes/ContentCheck.h"
#include "scenes/FightDebugger.h"
#include "scenes/LanguageScreen.h"
#include "scenes/Scenes.h"
#include "scenes/VESKDebugger.h"
#include "scenes/sdk/SdkScreens.h"
#include "seasonal/adapters/SeasonalEventsInstaller.h"

namespace app {

std::unique_ptr<Session> Session::Start(const Options& given, std::string& error) {
  // A copy, because the data folder may be filled in below; the session keeps this resolved
  // version and hands it out through options().
  Options options = given;
  if (options.dataDir.empty()) options.dataDir = platform::device::DataFolder::Default();
  if (options.dataDir.empty()) {
    error = "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir";
    return nullptr;
  }
  if (!platform::device::DataFolder::Ensure(options.dataDir, &error)) return nullptr;
  // The constructor is private, so make_unique cannot be used here. From this line on, an early
  // return runs the destructor, which therefore has to cope with members that were never set.
  std::unique_ptr<Session> session(new Session(options));
  platform::notify::DesktopNotifications::SetDataFolder(options.dataDir);
  platform::notify::LocalNotifications::SetLaunchLink(options.deepLink);
  auto opened = platform::prefs::FilePreferences::Open(
      options.dataDir, platform::prefs::Files::Default(),
      {core::save::SaveManager::kKey, &core::save::SaveManager::ReadsAsRecord});
  if (!opened.store) {
    error = opened.error;
    return nullptr;
  }
  session->prefs_ = std::move(opened.store);
  platform::prefs::Preferences::Set(session->prefs_.get());
  // The save manager works on the preference store by reference, so the store has to be open first
  // and has to outlive it.
  session->saves_ =
      std::make_unique<core::save::SaveManager>(*session->prefs_, core::save::SaveSettings::FromAssets());
  core::save::SaveManager::Set(session->saves_.get());
  // Comes after the store has opened: a second game on the same folder is refused there and so
  // never gets to open the link inbox.
  session->OpenLinks();

  // The returned optional holds a value on failure, so entering this branch means the SDK did not
  // start.
  if (auto sdkError = core::services::StartSdk({.remoteConfig = options.remoteConfig,
                                                .preferences = session->prefs_.get(),
                                                .dataFolder = options.dataDir})) {
    error = *sdkError;
    return nullptr;
  }
  scenes::sdk::InstallSdkScreens(platform::sdk::Sdk::Get());
  core::debug::AddGameDebuggerScreen();  // first of the debug panel's screens
  scenes::AddFightDebuggerScreen();
  core::ui::helpers::VersionDisplay::SetApplicationVersion(INKCART_VERSION);
  // Needs the started SDK, since the network's bridge is built on the SDK's preferences.
  if (!session->StartAdNetwork(error)) return nullptr;
  session->features_ = std::make_unique<core::config::FeatureManager>();
  session->configs_ = std::make_unique<core::config::RemoteConfigsLoader>();

  // The test is whether a seed was given, not its value, so a given seed of 0 is used as it is.
  // Without one the clock's ticks make each run differ.
  engine::base::Random::SeedAll(options.seed ? *options.seed
                                             : static_cast<uint64_t>(engine::time::Clock::UtcNow().ticks));
  engine::audio::AudioSystem::Get().Open();
  // The content check reports by throwing; the message becomes the player's error line instead of
  // leaving Start as an exception.
  try {
    scenes::CheckContent();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  auto& engine = engine::scene::Engine::Get();
  scenes::RegisterAll();
  scenes::ApplyStartLanguage();
  std::string first = scenes::FirstScene();
  if (!options.scene.empty()) {
    // An empty answer means the asked scene is accepted; other text is the reason for refusing it
    // and ends the start.
    if (std::string why = scenes::DeveloperScene(options.scene, first); !why.empty()) {
      error = why;
      return nullptr;
    }
  }
  engine.LoadScene(first);
  core::ui::HorizontalSafeAreaInset::Create();
  seasonal::adapters::SeasonalEventsInstaller::AutoBootstrap();
  return session;
}

Session::Session(Options options) : options_(std::move(options)) {}

// The start's own link waits for the game to ask; later ones come through the inbox.
void Session::OpenLinks() {
  auto& links = platform::links::DeepLinks::Get();
  // The link hub is process-wide and outlives a session, so it is reset here as well as in the
  // destructor.
  links.Reset();
  progression::notifications::NotificationManager::Get().ListenForLinks();
  // Three cases: a plain link is kept as the launch link, an empty one passes silently, and
  // another one is logged. A refused link does not stop the start.
  if (platform::links::IsPlainLink(options_.deepLink))
    links.SetLaunchUrl(options_.deepLink);
  else if (!options_.deepLink.empty())
    engine::base::Log::Warning("Deep link refused: {}", platform::links::LinkRefusal(options_.deepLink));
  std::string error;
  // Failure here is only a warning: the game still runs, just without links handed over by other
  // processes.
  if (!inbox_.Open(options_.dataDir, &error))
    engine::base::Log::Warning("Links from outside will not reach this game: {}", error);
}

// The ad network, and on the desktop the stand-in for its phone plug-in.
bool Session::StartAdNetwork(std::string& error) {
  try {
    auto settings = arbo::ArboSettings::FromAssets();
    platform::android::ArboPluginStandIn::Get().Install(platform::android::Bridge::Get(),
                                                        {.pluginClass = settings.bridge.pluginClass,
                                                         .installed = settings.plugin.installed,
                                                         .loadSeconds = settings.plugin.loadSeconds,
                                                         .fill = settings.plugin.fill});
    adNetwork_ = std::make_unique<arbo::ArboAdNetwork>(platform::sdk::Sdk::Get(), std::move(settings));
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // The SDK gets a bare pointer while the session keeps ownership; the destructor passes null
  // before it frees the network.
  platform::sdk::Sdk::Get().InstallAdNetwork(adNetwork_.get());
  // The ad network's two screens of the debug panel.
  core::services::CustomDebugger::AddOnce<core::debug::ArboDebuggerScreen>();
  core::services::CustomDebugger::AddOnce<core::debug::ArboContextSDKDebuggerScreen>();
  core::debug::AddOfflineEarningsDebuggerScreen();
  progression::leaderboard::AddLeaderboardDebuggerScreen();
  progression::leagues::AddLeagueDebuggerScreen();
  meta::liveops::AddNativeSquareDebuggerScreen();
  return true;
}

Session::~Session() {
  // The store is null when Start failed before opening it.
  if (prefs_ && prefs_->unsaved()) prefs_->Flush();  // a last try for what a full disk held back
  platform::android::ArboPluginStandIn::Get().Stop();
  platform::sdk::Sdk::Get().InstallAdNetwork(nullptr);
  // Scenes go first, while the ad network, configurations and flags they may use still exist. The
  // SDK has already let go of the network by then.
  engine::scene::Engine::Get().Reset();
  adNetwork_.reset();
  configs_.reset();
  features_.reset();
  // Only the global pointers are cleared here. The two stores are destroyed after this body, in
  // reverse order of declaration, so the save manager goes before the preferences it refers to.
  core::save::SaveManager::Set(nullptr);
  platform::prefs::Preferences::Set(nullptr);
  inbox_.Close();
  platform::links::DeepLinks::Get().Reset();
}

void Session::Frame(float realSeconds, glm::ivec2 screenPx) {
  auto& input = engine::input::Input::Get();
  // The size is set before the pointer is processed, so the interface works with this frame's
  // screen.
  input.SetScreenSize(glm::vec2(screenPx));
  engine::ui::EventSystem::Get().Process(engine::ui::EngineScenes(), input);
  inbox_.Poll([](const std::string& url) { platform::links::DeepLinks::Get().Deliver(url); });
  platform::links::UrlOpener::Get().Reap();
  // Time adds up only while something is unsaved, as the left test stops the sum otherwise. With
  // frames of 0.5 s the tenth such frame reaches 5 and flushes again; what exceeds 5 is dropped,
  // not carried over.
  if (prefs_->unsaved() && (sinceFlushRetry_ += realSeconds) >= kFlushRetrySeconds) {
    sinceFlushRetry_ = 0;
    prefs_->Flush();
  }
  platform::sdk::Sdk::Get().Tick(realSeconds);
  platform::android::IconSwitcher::Get().Poll(engine::time::Clock::Monotonic());
  platform::android::ArboPluginStandIn::Get().Tick(realSeconds);  // the plug-in's own loop on a phone
  engine::scene::Engine::Get().Frame(realSeconds);
  input.EndFrame();
}

}  // namespace app
