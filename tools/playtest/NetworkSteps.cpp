#include "playtest/NetworkSteps.h"

#include <fmt/format.h>

#include <array>

#include "engine/time/DateTime.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/Sdk.h"
#include "playtest/Script.h"

namespace playtest {

namespace {

using engine::time::Clock;
using engine::time::DateTime;

// Signed sum of all winds so far: "wind 2h" and then "wind -30m" leave 5400.
double g_windSeconds = 0;  // how far the device's clock was set away from the world's

// "Tue, 29 Dec 2026 06:35:42 GMT", as web hosts write it.
std::string HttpDate(DateTime utc) {
  static constexpr std::array<const char*, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string iso = utc.ToIso();  // "2026-12-29T06:35:42.0000000"
  // The fields are cut by position: year at 0, month at 5, day at 8 and time at 11, whose eight
  // characters leave out the fraction.
  const int month = std::stoi(iso.substr(5, 2));
  const int64_t days = utc.ticks / DateTime::kTicksPerDay;  // 0001-01-01 was a Monday
  return fmt::format("{}, {} {} {} {} GMT", kDays[days % 7], iso.substr(8, 2), kMonths[month - 1],
                     iso.substr(0, 4), iso.substr(11, 8));
}

}  // namespace

void InstallVirtualNetwork() {
  platform::net::HttpClient::SetStandIn(
      [](const platform::net::HttpRequest&) -> std::optional<platform::net::HttpResponse> {
        platform::net::HttpResponse response;
        // Asked anew for each request, so a change of connection counts from the next one.
        if (!platform::sdk::Sdk::Get().reachability.IsOnline()) {
          response.error = "Could not resolve host name";
          return response;
        }
        response.status = 200;
        response.headers["date"] = HttpDate(Clock::UtcNow().AddSeconds(-g_windSeconds));
        return response;
      });
}

void AddWindStep(Runner& runner) {
  runner.AddStep("wind", [](Runner& r, const Step& s) -> std::string {
    const char* usage = "expected: wind N(s|m|h|d) or wind -N(s|m|h|d)";
    if (s.words.size() != 2) return usage;
    // ParseDuration refuses negative numbers, so the sign is taken off first and put back after:
    // "-2h" is parsed as "2h", 7200, and becomes -7200.
    const bool back = !s.words[1].empty() && s.words[1][0] == '-';
    double seconds = 0;
    if (!ParseDuration(back ? s.words[1].substr(1) : s.words[1], seconds)) return usage;
    if (back) seconds = -seconds;
    g_windSeconds += seconds;
    Clock::SetVirtual(Clock::Now().AddSeconds(seconds));  // the steady counter stays where it is
    r.driver().Frame();
    return {};
  });
}

}  // namespace playtest
