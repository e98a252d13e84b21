/*
 * Stores the signal records as JSON texts and plain integers. Reads go straight to the store on
 * the calling thread, while saves build their text there and pass a small task to Write, which
 * runs it at once or through runOnMain_. A read right after a save from another thread may
 * therefore still see the old record.
 */
#include "arbo/ArboSignalsHelper.h"

#include "engine/json/Fields.h"
#include "platform/prefs/Preferences.h"

namespace arbo {

using engine::json::Value;

ArboSignalsHelper::ArboSignalsHelper(platform::prefs::Preferences* store, RunOnMain runOnMain)
    : store_(store), runOnMain_(std::move(runOnMain)) {}

// No store, an empty text and a text that does not parse all come back as nullopt, so callers
// handle one case.
std::optional<Value> ArboSignalsHelper::ReadJson(const std::string& key) const {
  if (!store_) return std::nullopt;
  const std::string text = store_->GetText(key);
  if (text.empty()) return std::nullopt;
  return engine::json::TryParse(text);
}

void ArboSignalsHelper::Write(std::function<void(platform::prefs::Preferences&)> write) const {
  if (!store_) return;
  // The task captures the store pointer rather than this, so it may run after the helper is gone,
  // but the store must outlive it. The try sits inside because the task may run when the caller
  // has already returned.
  auto task = [store = store_, write = std::move(write)] {
    try {
      write(*store);
    } catch (const std::exception&) {  // a lost record only thins the signals
    }
  };
  if (runOnMain_)
    runOnMain_(std::move(task));
  else
    task();
}

std::vector<ArboAdData> ArboSignalsHelper::GetAdsSession(const std::string& key) const {
  const auto json = ReadJson(key);
  std::vector<ArboAdData> list;
  if (!json || !json->IsArray()) return list;
  for (const Value& item : json->AsArray()) {
    if (!item.IsObject()) return {};  // not our record: the whole list reads as empty
    engine::json::Issues issues;
    ArboAdData ad;
    // The issues are collected but not looked at: an ad with a mistyped member stays in the list.
    engine::json::FromValue(item, ad, issues);
    list.push_back(std::move(ad));
  }
  return list;
}

void ArboSignalsHelper::SaveAdsSession(const std::string& key, const std::vector<ArboAdData>& list) const {
  // Written out before the task is queued, so later changes to the caller's list do not affect
  // what is stored.
  std::string text = engine::json::Dump(engine::json::ToValue(list));
  Write([key, text = std::move(text)](auto& store) { store.SetString(key, text); });
}

Value ArboSignalsHelper::GetAdsSessionAsDictionary(const std::string& key) const {
  return ToDictionaryList(GetAdsSession(key));
}

Value ArboSignalsHelper::ToDictionaryList(const std::vector<ArboAdData>& list) {
  Value out = Value::MakeArray();
  for (const auto& ad : list) out.Push(ad.ToDictionary());
  return out;
}

template <class T>
T ArboSignalsHelper::ReadRecord(const std::string& key) const {
  // The default-constructed record is the answer for a missing or unreadable text, so the type's
  // initial values must mean "nothing recorded".
  T record;
  if (const auto json = ReadJson(key); json && json->IsObject()) {
    engine::json::Issues issues;  // a mistyped member keeps its default
    engine::json::FromValue(*json, record, issues);
  }
  return record;
}

ArboAdsAmount ArboSignalsHelper::GetAdsRevenue(const std::string& key) const {
  return ReadRecord<ArboAdsAmount>(key);
}

void ArboSignalsHelper::SaveAdsRevenue(const std::string& key, const ArboAdsAmount& amount) const {
  std::string text = engine::json::Dump(engine::json::ToValue(amount));
  Write([key, text = std::move(text)](auto& store) { store.SetString(key, text); });
}

// Counts are stored as integers, not JSON, so they bypass ReadJson and need their own null check.
int ArboSignalsHelper::GetAdsCount(const std::string& key) const { return store_ ? store_->GetInt(key) : 0; }

void ArboSignalsHelper::SaveAdsCount(const std::string& key, int count) const {
  Write([key, count](auto& store) { store.SetInt(key, count); });
}

ArboAttributionData ArboSignalsHelper::GetAttributionData(const std::string& key) const {
  return ReadRecord<ArboAttributionData>(key);
}

void ArboSignalsHelper::SaveAttributionData(const std::string& key, const ArboAttributionData& data) const {
  std::string text = engine::json::Dump(engine::json::ToValue(data));
  Write([key, text = std::move(text)](auto& store) { store.SetString(key, text); });
}

std::string ArboSignalsHelper::GetAndUpdateSessionDate(const std::string& key,
                                                       const std::string& date) const {
  if (!store_) return "";
  // Read before the write is issued: on the main thread the write may run at once and would
  // replace the text to be returned.
  std::string previous = store_->GetText(key);
  Write([key, date](auto& store) { store.SetString(key, date); });
  return previous;
}

std::string ArboSignalsHelper::ToIsoFormat(engine::time::DateTime date) {
  // The first 19 characters reach the seconds, and the dot with three digits makes 23, giving
  // "2026-12-29T05:56:38.000Z". Further digits are cut, not rounded: .9999999 becomes .999. No
  // time zone conversion happens here.
  return date.ToIso().substr(0, 23) + "Z";  // "2026-12-29T05:56:38.0000000" to milliseconds
}

void ArboSignalsHelper::Flush() const {
  // Takes the same route as the saves, so a flush asked for on another thread is handed over after
  // the saves made before it there.
  Write([](auto& store) { store.Flush(); });
}

}  // namespace arbo
