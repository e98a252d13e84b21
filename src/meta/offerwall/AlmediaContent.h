#pragma once
#include <string>

#include "meta/offerwall/AlmediaOffer.h"

namespace meta::offerwall {

// The partner's reward (assets/offerwall/offerwall.json) and its addresses (assets/settings.json,
// "links"; an empty page switches the link off).
struct AlmediaContent {
  static constexpr const char* kFile = "offerwall/offerwall.json";
  AlmediaRewardDef reward;
  std::string linkPage;
  std::string offerId;
  std::string termsPage;  // the partner's terms, linked from the window; empty: no link

  // Throws engine::assets::AssetError naming the file and key.
  static AlmediaContent Load();
};

}  // namespace meta::offerwall
