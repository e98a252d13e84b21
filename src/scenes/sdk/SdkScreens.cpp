/*
 * Puts the SDK's ad, store and privacy screens on one canvas in the persistent scene and connects
 * each to its part of the SDK. The objects are built once, while the connecting is repeated on
 * every call.
 */
#include "scenes/sdk/SdkScreens.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "platform/sdk/Sdk.h"
#include "scenes/sdk/AdScreen.h"
#include "scenes/sdk/PrivacyScreen.h"
#include "scenes/sdk/SdkCanvas.h"
#include "scenes/sdk/StoreDialog.h"

namespace scenes::sdk {

using engine::scene::Object;

namespace {
// Children are created from the lowest layer to the highest, so the order of the calls decides
// which screen covers which.
Object& Layer(Object& canvas, std::string name) {
  auto& o = canvas.CreateChild(std::move(name));
  o.Add<engine::ui::Rect>().Fill();
  return o;
}
}  // namespace

Object& InstallSdkScreens(platform::sdk::Sdk& sdk) {
  auto& persistent = engine::scene::Engine::Get().Persistent();
  Object* root = persistent.Find("SdkScreens");
  if (!root) {  // a second install, after the SDK restarted, registers the same screens again
    root = &persistent.Create("SdkScreens");
    root->Add<engine::ui::Canvas>().sortOrder = kSdkCanvasOrder;
    root->Add<SdkCanvas>();
    Layer(*root, "Ads").Add<AdScreen>();
    Layer(*root, "Store").Add<StoreDialog>();
    Layer(*root, "Privacy").Add<PrivacyScreen>();
  }
  root->GetInChildren<AdScreen>()->Present(sdk.ads);
  root->GetInChildren<StoreDialog>()->Present(sdk.store);
  root->GetInChildren<PrivacyScreen>()->Present(sdk.privacy);
  // This must follow Present, which registers the screen that shows the question.
  if (!sdk.privacy.HasChosen()) sdk.privacy.ShowSettings({});
  return *root;
}

}  // namespace scenes::sdk
