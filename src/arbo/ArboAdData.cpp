/*
 * Merges two records of the same ad and turns a record into the object sent with the signals. Both
 * rest on one rule: an absent value, or an empty text, counts as not set.
 */
#include "arbo/ArboAdData.h"

namespace arbo {
namespace {

bool IsSet(const OptText& text) { return text && !text->empty(); }

template <class T>
void Keep(std::optional<T>& mine, const std::optional<T>& theirs) {
  if (!mine) mine = theirs;
}

void KeepText(OptText& mine, const OptText& theirs) {
  if (!IsSet(mine)) mine = theirs;
}

void PutText(engine::json::Value& out, const char* key, const OptText& text) {
  if (IsSet(text)) out.Set(key, *text);
}

void PutFlag(engine::json::Value& out, const char* key, const std::optional<bool>& flag) {
  // Flags go out as 1 or 0, and an unknown one is left out, so 0 means a known "no".
  if (flag) out.Set(key, *flag ? 1 : 0);
}

}  // namespace

void ArboAdData::Update(const ArboAdData& data) {
  KeepText(AdNetwork, data.AdNetwork);
  // The first known value wins, and 0 counts as known. A load record with cpm 0.02 updated by a
  // close with 0.03 keeps 0.02, yet takes the close's date and shown flag.
  Keep(Cpm, data.Cpm);
  KeepText(CreativeId, data.CreativeId);
  KeepText(ReviewCreativeId, data.ReviewCreativeId);
  Keep(IsClicked, data.IsClicked);
  Keep(Duration, data.Duration);
  Keep(IsSkipped, data.IsSkipped);
  KeepText(PromotedAppId, data.PromotedAppId);
  Date = data.Date;
  IsShown = data.IsShown;
}

engine::json::Value ArboAdData::ToDictionary() const {
  auto out = engine::json::Value::MakeObject();
  out.Set("placement", Placement ? engine::json::Value(*Placement) : engine::json::Value());
  PutText(out, "crea_id", CreativeId);
  PutText(out, "review_crea_id", ReviewCreativeId);
  PutText(out, "ad_network", AdNetwork);
  if (Cpm) out.Set("cpm", *Cpm);
  PutText(out, "date", Date);
  if (Duration) out.Set("duration", *Duration);
  out.Set("is_shown", IsShown ? 1 : 0);
  PutFlag(out, "is_clicked", IsClicked);
  PutFlag(out, "is_skipped", IsSkipped);
  PutText(out, "promoted_app_id", PromotedAppId);
  return out;
}

}  // namespace arbo
