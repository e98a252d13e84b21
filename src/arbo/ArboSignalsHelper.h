#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arbo/ArboAdData.h"
#include "arbo/ArboAdsRecords.h"
#include "arbo/ArboAppRecords.h"
#include "engine/time/DateTime.h"

namespace platform::prefs {
class Preferences;
}

namespace arbo {

// The ad network's records in the preference store, as JSON texts and integers. Reading never fails:
// missing or unreadable text reads as an empty record. Writes go to the main thread (now, when called
// there) and are dropped silently when they fail.
class ArboSignalsHelper {
 public:
  using RunOnMain = std::function<void(std::function<void()>)>;
  // Null store: nothing is kept. An empty runOnMain writes on the calling thread.
  explicit ArboSignalsHelper(platform::prefs::Preferences* store = nullptr, RunOnMain runOnMain = {});

  std::vector<ArboAdData> GetAdsSession(const std::string& key) const;
  void SaveAdsSession(const std::string& key, const std::vector<ArboAdData>& list) const;
  engine::json::Value GetAdsSessionAsDictionary(const std::string& key) const;
  ArboAdsAmount GetAdsRevenue(const std::string& key) const;
  void SaveAdsRevenue(const std::string& key, const ArboAdsAmount& amount) const;
  int GetAdsCount(const std::string& key) const;
  void SaveAdsCount(const std::string& key, int count) const;
  ArboAttributionData GetAttributionData(const std::string& key) const;
  void SaveAttributionData(const std::string& key, const ArboAttributionData& data) const;
  // The stored text (empty when none), replaced by `date` in the same step.
  std::string GetAndUpdateSessionDate(const std::string& key, const std::string& date) const;
  // Makes the writes so far durable (main thread).
  void Flush() const;

  static engine::json::Value ToDictionaryList(const std::vector<ArboAdData>& list);
  // "yyyy-MM-ddTHH:mm:ss.fffZ": 24-hour clock, milliseconds.
  static std::string ToIsoFormat(engine::time::DateTime date);

 private:
  std::optional<engine::json::Value> ReadJson(const std::string& key) const;
  template <class T>
  T ReadRecord(const std::string& key) const;
  void Write(std::function<void(platform::prefs::Preferences&)> write) const;

  platform::prefs::Preferences* store_;
  RunOnMain runOnMain_;
};

}  // namespace arbo
