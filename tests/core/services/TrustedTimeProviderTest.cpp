/*
 * Checks that trusted time is read from an HTTP Date header or from a JSON body with epoch
 * seconds, and that failures arrive as readable errors. Each test talks to a small web server that
 * runs on its own thread at a free local port. The provider returns a routine, which Run ticks
 * until it ends; the result comes through one of two callbacks. ParseHttpDate is also tested
 * alone, without the server.
 */
#include "core/services/TrustedTimeProvider.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace core::services {
namespace {

using engine::time::DateTime;

// A local web server on the loopback interface.
class TrustedTimeProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/date", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "Tue, 29 Dec 2026 06:35:42 GMT");
    });
    server.Get("/baddate",
               [](const httplib::Request&, httplib::Response& res) { res.set_header("Date", "soon"); });
    server.Get("/epoch", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
    // The port is bound here, before the thread starts, so its number is known by the time a test
    // builds an address.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // Must come before the join: the thread only leaves its listening loop once the server is
    // stopped.
    server.stop();
    thread.join();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Runs the routine as the frame loop would, giving up after a generous while.
  static void Run(engine::scene::Routine routine) {
    routine.Begin();
    for (int i = 0; i < 5000 && routine.Tick(0.001, 0.001); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A fatal check in a helper leaves only the helper, so the calling test goes on to its own
    // checks.
    ASSERT_TRUE(routine.Done()) << "the request never ended";
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  // The server thread reads this while answering /epoch, so a test sets it before starting the
  // request.
  std::string body;
  TrustedTimeProvider provider;
  std::optional<std::string> error;
};

TEST_F(TrustedTimeProviderTest, ReadsTheDateHeaderInUtc) {
  std::optional<DateTime> time;
  Run(provider.GetTimeFromUrl(
      Url("/date"), [&](DateTime t) { time = t; }, [&](const std::string& e) { error = e; }));
  ASSERT_TRUE(time) << error.value_or("");
  EXPECT_EQ(time->ToIso(), "2026-12-29T06:35:42.0000000");

  Run(provider.GetTimeFromUrl(
      Url("/baddate"), [&](DateTime t) { time = t; }, [&](const std::string& e) { error = e; }));
  // Only the error is checked, since time still holds the value of the first request.
  EXPECT_EQ(error, "ERROR parsing date header from " + Url("/baddate") + ": soon");
}

TEST_F(TrustedTimeProviderTest, EpochBodiesSucceedOrSayWhyNot) {
  struct Case {
    std::string body;
    std::optional<int64_t> epoch;
    std::string errorStart;
  };
  // The first number is the same moment as the Date header above, 2026-12-29 06:35:42 UTC. Zero is
  // refused as a time. The expected errors end where the parser's own exception text begins.
  const Case cases[] = {
      {R"({"epoch_seconds": 1798526142})", 1798526142, ""},
      {R"({"epoch_seconds": 0})", std::nullopt, "ERROR invalid epoch settings in Orvane response: "},
      {R"({"epoch": 5})", std::nullopt, "ERROR parsing Orvane response: {\"epoch\": 5}. Exception: "},
      {"<html>", std::nullopt, "ERROR parsing Orvane response: <html>. Exception: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    body = c.body;
    // Without this the error of the previous case would still be there when a later one succeeds.
    error.reset();
    std::optional<int64_t> epoch;
    Run(provider.GetOrvaneTime(
        Url("/epoch"), [&](int64_t s) { epoch = s; }, [&](const std::string& e) { error = e; }));
    EXPECT_EQ(epoch, c.epoch);
    EXPECT_EQ(error.value_or("").substr(0, c.errorStart.size()), c.errorStart);
    // An empty errorStart matches the start of any text, so the comparison above cannot notice an
    // unexpected error; this one does.
    EXPECT_EQ(error.has_value(), !c.errorStart.empty());
  }
}

TEST_F(TrustedTimeProviderTest, AFailedRequestReportsTheTransportError) {
  // No handler is registered for this path, so the server answers 404.
  Run(provider.GetOrvaneTime(
      Url("/missing"), [](int64_t) { FAIL(); }, [&](const std::string& e) { error = e; }));
  EXPECT_EQ(error, "ERROR in Orvane Trusted Time: HTTP 404");
}

TEST(HttpDateTest, ZonesAndMalformedText) {
  // 01:00 in a zone one hour ahead is midnight UTC. A date without a zone is taken as UTC.
  EXPECT_EQ(TrustedTimeProvider::ParseHttpDate("Wed, 30 Dec 2026 01:00:00 +0100")->ToIso(),
            "2026-12-30T00:00:00.0000000");
  EXPECT_EQ(TrustedTimeProvider::ParseHttpDate("Wed, 30 Dec 2026 01:00:00")->ToIso(),
            "2026-12-30T01:00:00.0000000");
  // In turn: no text, an unknown month, a day that is not a number, and a date without a time.
  for (const char* bad :
       {"", "Wed, 30 Foo 2026 01:00:00 GMT", "Wed, 3x Dec 2026 01:00:00 GMT", "Wed, 30 Dec 2026"})
    EXPECT_EQ(TrustedTimeProvider::ParseHttpDate(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace core::services
