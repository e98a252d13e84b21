#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

namespace platform::net {
namespace {

// libcurl may deliver a body in several pieces, so each is appended. Returning fewer bytes than
// were given would abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  std::string line(data, size * count);
  const auto colon = line.find(':');
  // The status line and the blank line that ends the headers have no colon and are passed over.
  // "ETag: x\r\n" is stored as "etag" with "x"; a repeated name keeps its last value.
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = line.substr(colon + 1);
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t\r\n");
    // A header with nothing but blanks after the colon is kept with an empty value.
    value = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    (*static_cast<std::map<std::string, std::string>*>(user))[name] = value;
  }
  return size * count;
}

HttpClient::StandIn& TheStandIn() {
  static HttpClient::StandIn standIn;
  return standIn;
}

}  // namespace

void HttpClient::SetStandIn(StandIn standIn) { TheStandIn() = std::move(standIn); }

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  static std::once_flag once;
  // Global set-up must happen once before other libcurl use, and Perform may run on several
  // threads at the same time.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot start a request";
    return response;
  }
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // Keeps libcurl from using signals for timeouts, which would not go well with worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER,
                   1L);  // the default, kept on purpose: time and links are trusted
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // The header callback runs for every response on the way, so headers of a redirect stay in the
  // map unless a later response names them again.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  // Converted to milliseconds: 2.5 becomes 2500. At 0 or less the option is left unset, which
  // means no limit.
  if (request.timeoutSeconds > 0)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  // Stays 0 when no response came, for instance when the connection failed.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  response.status = static_cast<int>(status);
  if (code != CURLE_OK)
    response.error = curl_easy_strerror(code);
  else if (status >= 400)
    response.error = "HTTP " + std::to_string(status);
  return response;
}

std::shared_ptr<const HttpCall> HttpClient::Send(HttpRequest request) {
  auto call = std::make_shared<HttpCall>();
  if (const auto& standIn = TheStandIn())
    if (auto answer = standIn(request)) {
      call->response_ = std::move(*answer);
      // The release store pairs with the acquire load in Done, so whoever sees true also sees the
      // finished response.
      call->done_.store(true, std::memory_order_release);
      return call;
    }
  // The request is moved into the thread, so nothing there refers to the caller's data.
  std::thread([call, request = std::move(request)] {
    call->response_ = Perform(request);
    call->done_.store(true, std::memory_order_release);
  }).detach();  // the thread holds the call, so it outlives whoever gave up on it
  return call;
}

}  // namespace platform::net
