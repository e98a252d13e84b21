/*
 * Joins callers to a backend: requests go straight to it, and Update polls its events and turns
 * them into state or callbacks. Backends come from a replaceable process-wide maker.
 */
#include "platform/webview/WebView.h"

#include "platform/webview/HelperWebView.h"

namespace platform::webview {

namespace {
WebView::Maker& CurrentMaker() {
  static WebView::Maker maker;
  return maker;
}
}  // namespace

std::unique_ptr<WebView> WebView::Create() {
  std::unique_ptr<WebViewBackend> backend = CurrentMaker() ? CurrentMaker()() : HelperWebView::Start();
  if (!backend) return nullptr;
  return std::make_unique<WebView>(std::move(backend));
}

void WebView::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

void WebView::SetVisibility(bool visible) {
  visible_ = visible;
  backend_->SetVisible(visible);
}

void WebView::Update() {
  // A gone backend is not polled again, but events it hands over after `gone` in the same poll
  // still reach Deliver.
  if (gone_) return;
  backend_->Poll([this](const WebViewBackend::Event& e) { Deliver(e); });
}

void WebView::Deliver(const WebViewBackend::Event& event) {
  using Kind = WebViewBackend::EventKind;
  const auto call = [&event](const Callback& callback) {
    if (callback) callback(event.text);
  };
  switch (event.kind) {
    case Kind::ready: initialized_ = true; break;
    case Kind::started: call(onStarted); break;
    case Kind::loaded: call(onLoaded); break;
    case Kind::message: call(onMessage); break;
    case Kind::error: call(onError); break;
    case Kind::httpError: call(onHttpError); break;
    case Kind::hooked: call(onHooked); break;
    case Kind::cookies: call(onCookies); break;
    case Kind::gone:
      // Set before the callback, so onError can tell from IsGone that the backend stopped rather
      // than a load failing.
      gone_ = true;
      call(onError);
      break;
  }
}

}  // namespace platform::webview
