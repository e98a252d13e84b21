#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace meta::offers {

// The guns bundle's rules: its tiles, its bank button and its promotion.
namespace guns_bundle {

constexpr const char* kPromoShownFlag = "promo_guns_bundle_shown";

// Equal ids counted into groups, in the order of their first appearance.
std::vector<std::pair<std::string, int>> Group(const std::vector<std::string>& ids);

// The bank's bundle button shows with the customizer on from `firstLevel` wins.
bool ButtonShown(bool customizerOn, int wins, int firstLevel);

// The promotion is due at one of `levels` wins; with `once` only while it has not been shown.
bool PromoDue(bool customizerOn, int wins, const std::vector<int>& levels, bool once, bool shownBefore);

}  // namespace guns_bundle

}  // namespace meta::offers
