/*
 * Reads the time from a web server in two coroutines, one using the response's date header and the
 * other a JSON field. Each sends its request, suspends until the call is done, deals with a failed
 * request first and only then looks at the content. An empty callback is skipped, so its result is
 * dropped without notice. Reads share nothing: the request and its parameters live in the
 * routine's own frame.
 */
#include "core/services/TrustedTimeProvider.h"

#include <array>
#include <charconv>

#include "engine/json/Json.h"
#include "platform/net/HttpClient.h"

namespace core::services {

using engine::scene::Until;
using engine::time::DateTime;
using platform::net::HttpClient;

namespace {
int Month(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (size_t i = 0; i < kMonths.size(); ++i)
    if (kMonths[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

// Waits for the call, which the routine's frame keeps alive. The capture is a plain pointer on purpose:
// g++ 12 mishandles temporaries with owning captures inside co_await.
Until DoneOf(const platform::net::HttpCall* call) {
  return Until([call] { return call->Done(); });
}

// The whole text must be digits of one number: "42" passes, "4x" and an empty text fail.
bool Number(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<DateTime> TrustedTimeProvider::ParseHttpDate(std::string_view text) {
  const auto comma = text.find(", ");
  // Text without ", " is taken as ISO 8601.
  if (comma == std::string_view::npos) return DateTime::ParseIso(text);
  std::string_view rest = text.substr(comma + 2);  // "29 Dec 2026 06:35:42 GMT"
  // The fields are read at fixed columns, so the length is tested before any index is used. A
  // one-digit day shifts the columns and is refused; it must be written "01".
  if (rest.size() < 20 || rest[2] != ' ' || rest[6] != ' ' || rest[11] != ' ' || rest[14] != ':' ||
      rest[17] != ':')
    return std::nullopt;
  // Left unset here, since a failed Number returns at once and the code below runs only when all
  // five were filled.
  int day, year, hour, minute, second;
  const int month = Month(rest.substr(3, 3));
  if (!month || !Number(rest.substr(0, 2), day) || !Number(rest.substr(7, 4), year) ||
      !Number(rest.substr(12, 2), hour) || !Number(rest.substr(15, 2), minute) ||
      !Number(rest.substr(18, 2), second))
    return std::nullopt;
  // Second 60 is let through for a leap second.
  if (day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  DateTime t = DateTime::FromCivil(year, month, day, hour, minute, second);
  std::string_view zone = rest.substr(20);
  if (!zone.empty() && zone.front() == ' ') zone.remove_prefix(1);
  if (zone.empty() || zone == "GMT" || zone == "UTC" || zone == "Z") return t;
  int hhmm = 0;
  if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-') && Number(zone.substr(1), hhmm)) {
    // The digits are read as one number and split: "+0100" is 100, so 1 hour and 0 minutes, or
    // 3600 s. A plus zone is ahead of UTC, so the offset is taken off and 06:35:42 becomes
    // 05:35:42; "-0530" adds 19800 s.
    const double offset = (hhmm / 100) * 3600.0 + (hhmm % 100) * 60.0;
    return t.AddSeconds(zone[0] == '+' ? -offset : offset);
  }
  // Other zone names, such as "EST", are refused rather than read as UTC.
  return std::nullopt;
}

// The parameters are taken by value because the coroutine uses them after it has been suspended,
// when the caller's own strings and functions may be gone.
engine::scene::Routine TrustedTimeProvider::GetTimeFromUrl(std::string url,
                                                           std::function<void(DateTime)> onSuccess,
                                                           std::function<void(const std::string&)> onError,
                                                           double timeoutSeconds) {
  auto call = HttpClient::Send({.method = "HEAD", .url = url, .timeoutSeconds = timeoutSeconds});
  co_await DoneOf(call.get());
  const auto& response = call->Response();
  if (!response.ok()) {
    if (onError) onError("ERROR in Trusted Time from " + url + ": " + response.error);
    co_return;
  }
  auto it = response.headers.find("date");
  // A missing header becomes empty text and takes the same path through the parser as a malformed
  // one.
  const std::string header = it == response.headers.end() ? "" : it->second;
  if (auto time = ParseHttpDate(header)) {
    if (onSuccess) onSuccess(*time);
  } else if (onError) {
    onError("ERROR parsing date header from " + url + ": " + header);
  }
}

engine::scene::Routine TrustedTimeProvider::GetOrvaneTime(std::string url,
                                                          std::function<void(int64_t)> onSuccess,
                                                          std::function<void(const std::string&)> onError,
                                                          double timeoutSeconds) {
  auto call = HttpClient::Send({.method = "GET", .url = url, .timeoutSeconds = timeoutSeconds});
  co_await DoneOf(call.get());
  const auto& response = call->Response();
  if (!response.ok()) {
    if (onError) onError("ERROR in Orvane Trusted Time: " + response.error);
    co_return;
  }
  std::string why;
  auto body = engine::json::TryParse(response.body, &why);
  // epoch points into body, which therefore has to stay in scope until the callbacks are done.
  const engine::json::Value* epoch = body && body->IsObject() ? body->Find("epoch_seconds") : nullptr;
  if (!epoch || !epoch->IsInt()) {
    // why is still empty when the text parsed but the field was missing or not an integer, for
    // example a quoted number; a syntax error keeps the parser's own message.
    if (why.empty()) why = "no whole epoch_seconds field";
    if (onError) onError("ERROR parsing Orvane response: " + response.body + ". Exception: " + why);
  } else if (epoch->AsInt() < 1) {
    if (onError) onError("ERROR invalid epoch settings in Orvane response: " + response.body);
  } else if (onSuccess) {
    onSuccess(epoch->AsInt());
  }
}

}  // namespace core::services
