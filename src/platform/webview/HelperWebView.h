#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/webview/WebView.h"

namespace platform::webview {

// The page in a helper process (WebKitGTK), started beside the game's executable and spoken to over a
// socket pair. The helper is optional at build time: without it there is no page.
class HelperWebView : public WebViewBackend {
 public:
  static constexpr const char* kHelperName = "inkcart-webview";

  // Null when the helper program is not installed or cannot be started.
  static std::unique_ptr<HelperWebView> Start();
  static std::unique_ptr<HelperWebView> Start(const std::string& program);
  // The game's X11 window: helpers started from now on place the page inside it (0: a window of its own).
  static void SetHostWindow(unsigned long x11Id);
  ~HelperWebView() override;

  void SetMargins(int left, int top, int right, int bottom) override;
  void SetTextZoom(int percent) override;
  void Load(const std::string& url) override;
  void SetVisible(bool visible) override;
  void Evaluate(const std::string& script) override;
  void Poll(const std::function<void(const Event&)>& deliver) override;

 private:
  HelperWebView(int pid, int socket);
  void Send(const std::string& line);
  void Read();
  void Push(Event event);

  int pid_;
  int socket_;
  std::thread reader_;
  std::mutex mutex_;
  std::deque<Event> events_;  // guarded by mutex_
};

}  // namespace platform::webview
