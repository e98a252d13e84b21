/*
 * Publishes the SDK's latest debug text as named watches. The constructor walks two fixed name
 * tables and registers a closure per name; nothing is fetched at that point. When a signal watch
 * is read, its closure calls Last to fetch and parse the text again, picks out its member, and
 * lets Read turn the JSON value into a number or a text. No parsed state is shared between
 * watches, so two reads can see different signals. The handles collect in handles_ and live as
 * long as the ArboWatches object.
 */
#include "arbo/ArboWatches.h"

#include <string>

#include "arbo/ArboSdk.h"

namespace arbo {
namespace {

using engine::base::Watch;
using engine::json::Value;

// Each name here gives two watches, the value and its ".size". A name that the signals lack still
// registers and reads "absent", with size -1.
constexpr const char* kMembers[] = {"engine_version",
                                    "opellix_version",
                                    "plugin_version",
                                    "session_id",
                                    "install_date",
                                    "session_start_date",
                                    "prev_session_start_date",
                                    "app_open_count_since_install",
                                    "session_count_since_install",
                                    "zum_user_id",
                                    "mmp_id",
                                    "game_count_since_install",
                                    "game_count",
                                    "perf_metrics",
                                    "game_count_success",
                                    "play_time",
                                    "total_time",
                                    "attribution",
                                    "fs_load_index",
                                    "rv_load_index",
                                    "fs_count_since_install",
                                    "rv_count_since_install",
                                    "fs_click_count_since_install",
                                    "rv_click_count_since_install",
                                    "rev_gen",
                                    "rev_gen_since_install",
                                    "zum_impression_id",
                                    "zum_fs_impression_id",
                                    "zum_rv_impression_id",
                                    "count_req",
                                    "has_last_click",
                                    "last_x_session_desc",
                                    "prev_x_session_desc",
                                    "first_x_session_desc",
                                    "has_skip_prior_rv",
                                    "contextsdk_signals"};
// Fields of one ad entry in the "last_x_session_desc" list, not of the signals object itself.
constexpr const char* kAdMembers[] = {"placement", "crea_id",  "ad_network", "cpm",       "date",
                                      "duration",  "is_shown", "is_clicked", "is_skipped"};

// Missing text and text that does not parse both come back as a null Value, so callers test
// IsObject before they call Find.
Value Last(ArboSdk& sdk) {
  const auto text = sdk.LogSdkDebugInfo();
  if (!text) return Value();
  auto parsed = engine::json::TryParse(*text);
  return parsed ? *parsed : Value();
}

// Takes a pointer so that a failed Find can be passed straight in. A number or bool fills the
// numeric half (true reads 1.0); a string, list or object fills only the text half.
Watch::Reading Read(const Value* v) {
  if (!v || v->IsNull()) return {std::nullopt, "absent"};
  if (v->IsNumber()) return {v->AsDouble(), ""};
  if (v->IsString()) return {std::nullopt, v->AsString()};
  if (v->IsBool()) return {v->AsBool() ? 1.0 : 0.0, ""};
  return {std::nullopt, engine::json::Dump(*v)};
}

}  // namespace

ArboWatches::ArboWatches(ArboSdk& sdk) {
  // The closures keep this bare pointer, so the SDK object must outlive every read of these
  // watches.
  ArboSdk* s = &sdk;
  handles_.push_back(Watch::Number("arbo.initialized", [s] { return s->IsSdkInitialized() ? 1.0 : 0.0; }));
  handles_.push_back(Watch::Text("arbo.signals.keys", [s] {
    const Value last = Last(*s);
    std::string keys;
    if (last.IsObject())
      for (const auto& [k, v] : last.AsObject()) keys += (keys.empty() ? "" : ",") + k;
    return keys;
  }));
  for (const char* member : kMembers) {
    const std::string name = member;
    handles_.push_back(Watch::Register("arbo.signals." + name, [s, name] {
      const Value last = Last(*s);
      return Read(last.IsObject() ? last.Find(name) : nullptr);
    }));
    handles_.push_back(Watch::Number("arbo.signals." + name + ".size", [s, name] {
      const Value last = Last(*s);
      const Value* v = last.IsObject() ? last.Find(name) : nullptr;
      // -1 sets a missing or scalar member apart from an empty list, which reads 0.
      return v && (v->IsArray() || v->IsObject()) ? static_cast<double>(v->Size()) : -1.0;
    }));
  }
  for (const char* member : kAdMembers) {
    const std::string name = member;
    handles_.push_back(Watch::Register("arbo.signals.shown_ad." + name, [s, name] {
      const Value last = Last(*s);
      const Value* ads = last.IsObject() ? last.Find("last_x_session_desc") : nullptr;
      if (!ads || !ads->IsArray()) return Read(nullptr);
      const Value* newest = nullptr;  // by date: a closed ad keeps the place where it loaded
      // Dates compare as text, and >= lets the later entry win a tie. Entries not shown are passed
      // over, and with none shown the watch reads "absent".
      for (const Value& ad : ads->AsArray())
        if (ad.GetInt("is_shown", 0) == 1 &&
            (!newest || ad.GetString("date", "") >= newest->GetString("date", "")))
          newest = &ad;
      return Read(newest ? newest->Find(name) : nullptr);
    }));
  }
}

}  // namespace arbo
