/*
 * Replaces each outside service the seasonal event code depends on with an in-memory object that a
 * test can set and read. The rig holds one of each and hands them to a service as a bundle, so a
 * test changes the clock, config or stored record while the service runs and then reads what was
 * granted or tracked. Purchases and ads do not answer by themselves: the test finishes them when
 * it wants the answer to arrive.
 */
#pragma once
// Stand-ins for the game's adapters, for tests of the seasonal package without the game.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "seasonal/core/SeasonalEventService.h"

namespace seasonal::testing {

using engine::time::DateTime;
using namespace seasonal::core;

// Left empty, the optional stands for a game that has no event configuration.
struct FakeConfig : IRemoteConfigProvider {
  std::optional<SeasonalEventConfiguration> config;
  std::optional<SeasonalEventConfiguration> GetConfiguration() override { return config; }
};

struct FakeSave : ISaveService {
  std::optional<SeasonalEventSaveData> stored;
  int writes = 0;
  // A missing record yields a fresh default one without storing it, so stored stays empty and
  // writes stays 0 until the service saves.
  std::optional<SeasonalEventSaveData> LoadOrCreate() override {
    return stored ? stored : SeasonalEventSaveData{};
  }
  void Save(const SeasonalEventSaveData& d) override {
    stored = d;
    ++writes;
  }
  void Delete() override { stored.reset(); }
};

// Time stands still until a test moves it. It starts at 10:00 UTC on 2026-12-29, and local time
// differs from it by localOffset seconds.
struct FakeTime : ITimeProvider {
  DateTime now = DateTime::FromCivil(2026, 12, 29, 10);
  double localOffset = 0;
  DateTime UtcNow() override { return now; }
  DateTime LocalNow() override { return now.AddSeconds(localOffset); }
  void Days(double d) { now = now.AddSeconds(d * 86400); }
};

struct FakeAnalytics : IAnalyticsService {
  std::vector<std::pair<std::string, Params>> events;
  void TrackEvent(const std::string& name, const Params& p) override { events.emplace_back(name, p); }
  int Count(const std::string& name) const {
    int n = 0;
    for (auto& e : events) n += e.first == name;
    return n;
  }
  // Searches from the newest event backwards. The pointer leads into the events vector, so it must
  // not be kept across another tracked event.
  const Params* Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->first == name) return &it->second;
    return nullptr;
  }
  // A missing event or key gives a default value, so a 0 or an empty string can also mean that
  // nothing was tracked. T must be the type that was recorded, because std::get throws on a
  // different one.
  template <class T>
  T Value(const std::string& name, const std::string& key) const {
    const Params* p = Last(name);
    const ParamValue* v = p ? p->Find(key) : nullptr;
    return v ? std::get<T>(*v) : T{};
  }
};

struct FakeCurrency : ICurrencyService {
  std::map<std::string, int> balance;
  std::vector<std::string> sources;
  void Grant(const std::string& id, int amount, const std::string& source) override {
    balance[id] += amount;
    sources.push_back(source);
  }
};

struct FakeIap : IIapService {
  std::map<std::string, std::string> prices;  // product to price; "" = known but unpriced
  std::function<void(bool)> pending;
  std::vector<std::string> bought;
  bool HasProduct(const std::string& id) override { return prices.count(id) > 0; }
  std::string GetLocalisedPrice(const std::string& id) override { return prices.count(id) ? prices[id] : ""; }
  // Holds the callback until Finish. Only one is kept, so a second purchase replaces an unanswered
  // first one.
  void Purchase(const std::string& id, const std::string&, std::function<void(bool)> done) override {
    bought.push_back(id);
    pending = std::move(done);
  }
  // The callback is taken out before it runs, so it may start another purchase without that one
  // being wiped. With nothing pending, the call throws std::bad_function_call.
  void Finish(bool ok) { std::exchange(pending, {})(ok); }
};

struct FakeAds : IRewardedAdService {
  std::function<void(bool)> pending;
  void Show(const std::string&, std::function<void(bool)> done) override { pending = std::move(done); }
  void Finish(bool ok) { std::exchange(pending, {})(ok); }
};

// An event of `days` days starting on the fake clock's day (2026-12-29), 3-day streak, goal 10.
inline SeasonalEventConfiguration EventConfig(int days = 5, std::string id = "winter") {
  SeasonalEventConfiguration c;
  c.enabled = true;
  c.eventId = std::move(id);
  c.themeId = "frost";
  c.eventStartDate = "2026-12-29";
  // The end date is itself a day of the event, hence days - 1: five days from 2026-12-29 end on
  // 2027-01-02.
  const DateTime end = DateTime::FromCivil(2026, 12, 29).AddSeconds((days - 1) * 86400.0);
  c.eventEndDate = SeasonalEventCalendar::GetDayKey(end);
  c.streak->grandPrizeRewards = {{"gems", 50}};
  c.streak->dailyRewards = {{"coins", 100}};
  return c;
}

// A service over fakes; Start() initialises it.
struct Rig {
  std::shared_ptr<FakeConfig> config = std::make_shared<FakeConfig>();
  std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>();
  std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeCurrency> currency = std::make_shared<FakeCurrency>();
  std::shared_ptr<FakeIap> iap = std::make_shared<FakeIap>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::unique_ptr<SeasonalEventService> service;

  // Takes the pointers as they are now: a test that swaps in another fake has to do so before the
  // service is made.
  SeasonalEventServices Bundle() const {
    SeasonalEventServices b;
    b.RemoteConfig = config;
    b.Save = save;
    b.Time = time;
    b.Analytics = analytics;
    b.Currency = currency;
    b.Iap = iap;
    b.RewardedAds = ads;
    return b;
  }
  SeasonalEventService& Start() {
    service = std::make_unique<SeasonalEventService>(Bundle());
    service->Initialise();
    return *service;
  }
  // A restart of the app: a new service over the same stored record.
  SeasonalEventService& Restart() { return Start(); }
  // Needs Start first, since it calls the rig's own service.
  void Matches(int n, bool won = false) {
    for (int i = 0; i < n; ++i) service->OnMatchFinished(won);
  }
};

}  // namespace seasonal::testing
