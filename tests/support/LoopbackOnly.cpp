// Tests reach the loopback interface only: a request to any other host fails at once, as on a machine
// without a network, so the packaged addresses are never asked.
#include <string_view>

#include "platform/net/HttpClient.h"

namespace {

bool Loopback(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"})
    if (url.substr(0, host.size()) == host &&
        (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/'))
      return true;
  return false;
}

[[maybe_unused]] const bool installed = [] {
  platform::net::HttpClient::SetStandIn(
      [](const platform::net::HttpRequest& request) -> std::optional<platform::net::HttpResponse> {
        if (Loopback(request.url)) return std::nullopt;
        platform::net::HttpResponse response;
        response.error = "tests reach the loopback interface only";
        return response;
      });
  return true;
}();

}  // namespace
