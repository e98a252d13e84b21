#include "seasonal/adapters/SeasonalTimeProvider.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "seasonal/SeasonalFakes.h"
#include "support/LogCapture.h"

namespace seasonal::adapters {
namespace {

using engine::scene::Engine;
using engine::time::Clock;
using engine::time::DateTime;

struct Host : engine::scene::Comp<Host> {};

// Time sources on the loopback interface: one that stalls, one that answers garbage, one that is right.
class SeasonalTimeProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetVirtual(DateTime::FromCivil(2026, 12, 29, 10));
    Engine::Get().Reset();
    Engine::Get().RegisterScene("T", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("T");
    host = &Engine::Get().Persistent().Create("Host").Add<Host>();
    server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_header("Date", "Tue, 01 Jan 2030 00:00:00 GMT");
    });
    server.Get("/garbage",
               [](const httplib::Request&, httplib::Response& res) { res.set_header("Date", "soon"); });
    server.Get("/epoch", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"epoch_seconds": 1800000000})", "application/json");
    });
    // Down until `up` is set; counts what it was asked.
    server.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
      ++flakyAsked;
      if (!up) res.status = 503;
      res.set_header("Date", "Tue, 29 Dec 2026 10:00:00 GMT");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    release = true;
    server.stop();
    thread.join();
    Engine::Get().Reset();
    Clock::UseReal();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  // Frames until the provider is anchored, real time passing for the requests; false after 10 s.
  bool RunUntilAnchored(SeasonalTimeProvider& p) {
    for (int i = 0; i < 2000 && !p.HasServerTime(); ++i) {
      Engine::Get().Frame(1 / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return p.HasServerTime();
  }

  Host* host = nullptr;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<bool> release = false;
  std::atomic<bool> up = false;
  std::atomic<int> flakyAsked = 0;
};

const DateTime kMakerTime = DateTime::FromUnixSeconds(1800000000);

TEST_F(SeasonalTimeProviderTest, AStalledWrongOrDeadSourcePassesToTheNext) {
  SeasonalTimeSettings s{Url("/stall"), Url("/garbage"), Url("/epoch"), 0.3};
  SeasonalTimeProvider provider(*host, s);
  int synced = 0;
  auto sub = provider.Synced.Subscribe([&] { ++synced; });
  ASSERT_TRUE(RunUntilAnchored(provider));
  EXPECT_EQ(synced, 1);
  EXPECT_LT(std::abs(provider.UtcNow().SecondsSince(kMakerTime)), 60);

  SeasonalTimeSettings dead{"http://127.0.0.1:1/", "", Url("/epoch"), 0.3};
  SeasonalTimeProvider second(*host, dead);
  EXPECT_TRUE(RunUntilAnchored(second));
}

TEST_F(SeasonalTimeProviderTest, AWaitingSourceNeverHoldsAFrame) {
  SeasonalTimeSettings s{Url("/stall"), "", Url("/epoch"), 0};  // no time-out: it waits for the server
  SeasonalTimeProvider provider(*host, s);
  // The server holds the answer; frames must still come and go while it does.
  for (int i = 0; i < 30; ++i) Engine::Get().Frame(1 / 60.0f);
  EXPECT_FALSE(provider.HasServerTime());
  EXPECT_EQ(provider.UtcNow(), Clock::UtcNow());  // the device clock meanwhile
  release = true;
  ASSERT_TRUE(RunUntilAnchored(provider));
  EXPECT_EQ(provider.UtcNow().Year(), 2030);
}

TEST_F(SeasonalTimeProviderTest, OnceAnchoredTheDeviceClockMovesNothing) {
  SeasonalTimeProvider provider(*host, {"", "", Url("/epoch"), 1});
  ASSERT_TRUE(RunUntilAnchored(provider));
  const DateTime before = provider.UtcNow();
  Clock::SetVirtual(Clock::UtcNow().AddSeconds(5 * 86400.0));  // the player sets the device clock on
  EXPECT_LT(std::abs(provider.UtcNow().SecondsSince(before)), 1);
  core::SeasonalDebugClock::Offset = 2 * 86400.0;
  EXPECT_NEAR(provider.UtcNow().SecondsSince(before), 2 * 86400.0, 1);
  core::SeasonalDebugClock::Offset = 0;
}

TEST_F(SeasonalTimeProviderTest, AllSourcesDownWarnsAndRetries) {
  support::LogCapture log;
  SeasonalTimeProvider provider(*host, {"http://127.0.0.1:1/", "", "", 0.3});
  for (int i = 0; i < 400 && log.lines.empty(); ++i) {
    Engine::Get().Frame(1 / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(log.Contains("event runs on the device clock, retrying in 60 s"));
  EXPECT_FALSE(provider.HasServerTime());
}

// The event's days as the player meets them: over an anchored clock a device clock wound two days on
// neither completes a day early nor opens the next one; over the device clock alone it does.
TEST_F(SeasonalTimeProviderTest, AnAnchoredEventIgnoresAWoundDeviceClock) {
  up = true;
  auto anchored =
      std::make_shared<SeasonalTimeProvider>(*host, SeasonalTimeSettings{Url("/flaky"), "", "", 1});
  ASSERT_TRUE(RunUntilAnchored(*anchored));
  auto unanchored = std::make_shared<SeasonalTimeProvider>(*host, SeasonalTimeSettings{});
  for (const bool isAnchored : {true, false}) {
    SCOPED_TRACE(isAnchored ? "anchored" : "device clock");
    seasonal::testing::Rig rig;
    rig.config->config = seasonal::testing::EventConfig(5);
    auto bundle = rig.Bundle();
    bundle.Time = isAnchored ? std::static_pointer_cast<core::ITimeProvider>(anchored) : unanchored;
    core::SeasonalEventService service(bundle);
    service.Initialise();
    ASSERT_EQ(service.CurrentEventDay(), 1);
    const std::string today = service.TodayKey();
    const DateTime device = Clock::UtcNow();
    Clock::SetVirtual(device.AddSeconds(2 * 86400.0));  // the player winds the phone's clock
    service.Refresh();
    EXPECT_EQ(service.TodayKey() == today, isAnchored);
    EXPECT_EQ(service.CurrentEventDay(), isAnchored ? 1 : 3);
    Clock::SetVirtual(device);
  }
}

TEST_F(SeasonalTimeProviderTest, AllSourcesDownAreAskedAgainEvery60Seconds) {
  support::LogCapture log;
  SeasonalTimeProvider provider(*host, {Url("/flaky"), "", "", 1});
  int synced = 0;
  auto sub = provider.Synced.Subscribe([&] { ++synced; });
  // Frames of a third of a second, the longest the engine counts.
  auto seconds = [](int n) {
    for (int i = 0; i < n * 3; ++i) Engine::Get().Frame(1 / 3.0f);
  };
  for (int i = 0; i < 500 && !log.Contains("retrying in 60 s"); ++i) {
    Engine::Get().Frame(1 / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(log.Contains("event runs on the device clock, retrying in 60 s"));
  EXPECT_EQ(flakyAsked, 1);
  seconds(50);  // 50 s of the wait: nothing is asked
  EXPECT_EQ(flakyAsked, 1);
  up = true;
  seconds(15);  // past 60 s: the next pass
  ASSERT_TRUE(RunUntilAnchored(provider));
  EXPECT_EQ(flakyAsked, 2);
  EXPECT_EQ(synced, 1);
}

TEST(SeasonalTimeSettings, WithoutSourcesTheDeviceClockServesQuietly) {
  support::LogCapture log;
  Engine::Get().Reset();
  auto& host = Engine::Get().Persistent().Create("Host").Add<Host>();
  SeasonalTimeProvider provider(host, {});
  for (int i = 0; i < 10; ++i) Engine::Get().Frame(1 / 60.0f);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(provider.HasServerTime());
  Engine::Get().Reset();
}

}  // namespace
}  // namespace seasonal::adapters
