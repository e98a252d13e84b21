#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform::webview {

// What runs the page: a helper process on the desktop, or a stand-in. Every call is a request; answers
// come back through Poll as events on the caller's thread.
class WebViewBackend {
 public:
  enum class EventKind { ready, started, loaded, message, error, httpError, hooked, cookies, gone };
  struct Event {
    EventKind kind = EventKind::ready;
    std::string text;  // the address, the message or the error
  };

  virtual ~WebViewBackend() = default;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;  // window pixels
  virtual void SetTextZoom(int percent) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Evaluate(const std::string& script) = 0;
  // Hands over the events that arrived since the last call, in order.
  virtual void Poll(const std::function<void(const Event&)>& deliver) = 0;
};

// The in-game page's view: its requests, and callbacks that run from Update on the main thread. The
// script bridge is window.inkcart.postMessage(text) in the page.
class WebView {
 public:
  using Callback = std::function<void(const std::string&)>;
  using Maker = std::function<std::unique_ptr<WebViewBackend>()>;

  // A view over the current maker's backend, or null when there is none (no helper built, or the maker
  // says the page is missing).
  static std::unique_ptr<WebView> Create();
  // Replaces how backends are made, for the whole process; an empty maker restores the helper process.
  static void SetMaker(Maker maker);

  explicit WebView(std::unique_ptr<WebViewBackend> backend) : backend_(std::move(backend)) {}

  bool IsInitialized() const { return initialized_; }
  // The backend stopped (the helper exited or could not start); no further events come.
  bool IsGone() const { return gone_; }
  bool IsVisible() const { return visible_; }
  void SetMargins(int left, int top, int right, int bottom) {
    backend_->SetMargins(left, top, right, bottom);
  }
  void SetTextZoom(int percent) { backend_->SetTextZoom(percent); }
  void LoadURL(const std::string& url) { backend_->Load(url); }
  void SetVisibility(bool visible);
  void EvaluateJS(const std::string& script) { backend_->Evaluate(script); }
  void Update();

  Callback onMessage, onError, onHttpError, onStarted, onLoaded, onHooked, onCookies;

 private:
  void Deliver(const WebViewBackend::Event& event);

  std::unique_ptr<WebViewBackend> backend_;
  bool initialized_ = false;
  bool gone_ = false;
  bool visible_ = false;
};

}  // namespace platform::webview
