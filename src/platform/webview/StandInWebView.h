#pragma once
#include <deque>
#include <string>

#include "platform/webview/WebView.h"

namespace platform::webview {

// A page without a browser, for test equipment: it answers loads as the chosen behaviour says, on the
// next poll, and posts what it is told to. Installed with Install; the latest one made is Live().
class StandInWebView : public WebViewBackend {
 public:
  enum class Behaviour { missing, loads, fails, httpError };

  // From now on, views are made as `behaviour` says (missing: none at all).
  static void Install(Behaviour behaviour);
  static StandInWebView* Live();

  explicit StandInWebView(Behaviour behaviour);
  ~StandInWebView() override;

  // The page posts `message` through its bridge; delivered on the next poll.
  void Post(const std::string& message) { events_.push_back({EventKind::message, message}); }
  bool Visible() const { return visible_; }
  const std::string& Loaded() const { return url_; }
  int Loads() const { return loads_; }

  void SetMargins(int, int, int, int) override {}
  void SetTextZoom(int) override {}
  void Load(const std::string& url) override;
  void SetVisible(bool visible) override { visible_ = visible; }
  void Evaluate(const std::string&) override {}
  void Poll(const std::function<void(const Event&)>& deliver) override;

 private:
  Behaviour behaviour_;
  bool visible_ = false;
  std::string url_;
  int loads_ = 0;
  std::deque<Event> events_;
};

}  // namespace platform::webview
