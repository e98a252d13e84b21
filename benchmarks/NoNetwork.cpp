// Benchmarks measure this machine: every web request fails at once, as without a network, so a game
// session started here never waits on or reaches another host.
#include "platform/net/HttpClient.h"

namespace {

[[maybe_unused]] const bool installed = [] {
  platform::net::HttpClient::SetStandIn(
      [](const platform::net::HttpRequest&) -> std::optional<platform::net::HttpResponse> {
        platform::net::HttpResponse response;
        response.error = "benchmarks run without a network";
        return response;
      });
  return true;
}();

}  // namespace
