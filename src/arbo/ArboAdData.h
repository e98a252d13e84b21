#pragma once
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace arbo {

using OptText = std::optional<std::string>;

// One ad of the history: made when it loads and again when it closes, the two merged by impression id.
// Stored with one member per field, named as the field, absent values as null.
struct ArboAdData {
  OptText Id;         // the ad's impression id
  OptText Placement;  // "fs" or "rv"
  OptText AdNetwork;
  std::optional<double> Cpm;
  OptText CreativeId;
  OptText ReviewCreativeId;
  bool IsShown = false;
  std::optional<bool> IsClicked;
  std::optional<int> Duration;  // whole seconds
  std::optional<bool> IsSkipped;
  OptText Date;  // ISO, UTC, milliseconds
  OptText PromotedAppId;

  template <class V>
  void Describe(V& v) {
    v("Id", Id);
    v("Placement", Placement);
    v("AdNetwork", AdNetwork);
    v("Cpm", Cpm);
    v("CreativeId", CreativeId);
    v("ReviewCreativeId", ReviewCreativeId);
    v("IsShown", IsShown);
    v("IsClicked", IsClicked);
    v("Duration", Duration);
    v("IsSkipped", IsSkipped);
    v("Date", Date);
    v("PromotedAppId", PromotedAppId);
  }

  // Takes what this record lacks from `data`; date and shown flag always follow it; id and placement stay.
  void Update(const ArboAdData& data);
  // The ad object of the signals: "placement" and "is_shown" always, the rest when set; no id.
  engine::json::Value ToDictionary() const;
};

}  // namespace arbo
