#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::net {

struct HttpRequest {
  std::string method = "GET";  // GET or HEAD
  std::string url;
  double timeoutSeconds = 0;  // 0: none
};

struct HttpResponse {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string error;  // a transport failure or an HTTP error status; empty on success
  bool ok() const { return error.empty(); }
};

// One request in flight on a worker thread. The main thread polls Done and then reads the response.
class HttpCall {
 public:
  bool Done() const { return done_.load(std::memory_order_acquire); }
  // Only once Done.
  const HttpResponse& Response() const { return response_; }

 private:
  friend class HttpClient;
  std::atomic<bool> done_ = false;
  HttpResponse response_;
};

class HttpClient {
 public:
  // Starts the request and returns at once. The call stays valid as long as it is held.
  static std::shared_ptr<const HttpCall> Send(HttpRequest request);
  // Blocking; for worker threads and tools.
  static HttpResponse Perform(const HttpRequest& request);

  // Test equipment's network: a request it answers is done at once with that answer, on the calling
  // thread; one it declines (nullopt) goes out as usual. Empty: every request goes out. Set it before
  // the first request and keep it for the run.
  using StandIn = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
  static void SetStandIn(StandIn standIn);
};

}  // namespace platform::net
