#pragma once
#include <string>

#include "arbo/ArboContextSDKConfiguration.h"
#include "arbo/ArboSdkAndroid.h"

namespace arbo {

// The stand-in plug-in of desktop builds: whether it is installed, how long a load takes and whether it
// fills.
struct ArboPluginSettings {
  bool installed = true;
  float loadSeconds = 0.6f;
  bool fill = true;
};

// The "arbo" object of assets/settings.json.
struct ArboSettings {
  bool standalone = true;  // false: mediation; the SDK's own ads serve and the network hears signals
  ArboBridgeSettings bridge;
  std::string contextLicenseKey;  // handed to the contextual SDK only; never logged or shown
  ArboPluginSettings plugin;

  // Throws an asset error naming the file and key when the object is malformed.
  static ArboSettings FromAssets();
};

}  // namespace arbo
