#pragma once

namespace engine::scene {
class Object;
}
namespace platform::sdk {
class Sdk;
}

namespace scenes::sdk {

// Above every game screen: ads, then the store dialog, then the privacy choice.
inline constexpr int kSdkCanvasOrder = 1000;

// Builds the SDK's screens on a root object of the engine's persistent scene ("SdkScreens"), so that
// they survive scene loads, and registers them as the SDK's presenters. Call after the SDK starts (a
// start forgets presenters). Opens the privacy choice when the player has not chosen yet.
engine::scene::Object& InstallSdkScreens(platform::sdk::Sdk& sdk);

}  // namespace scenes::sdk
