#include "core/controller/SampleWebView.h"

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace core::controller {

namespace {
using engine::base::Log;
using engine::scene::Ref;

Ref<SampleWebView>& Registered() {
  static Ref<SampleWebView> registered;
  return registered;
}

// Asks the page for its browser's user agent through the page's own bridge.
constexpr const char* kUserAgentScript = "window.inkcart.postMessage('ua=' + navigator.userAgent);";

std::string Escaped(std::string url) {
  for (size_t at; (at = url.find(' ')) != std::string::npos;) url.replace(at, 1, "%20");
  return url;
}

// A status line in the player's language; the page's own messages are shown as they come.
std::string Said(std::string_view key, const engine::ui::Tokens& tokens) {
  return engine::ui::Localization::Get().Text(key, tokens);
}
}  // namespace

SampleWebView* SampleWebView::Inst() { return Registered().Get(); }

void SampleWebView::Awake() {
  if (auto* other = Registered().Get(); other && other != this && !other->IsDestroyed()) {
    object().Destroy();
    return;
  }
  Registered() = Ref<SampleWebView>(this);
}

void SampleWebView::Start() { StartRoutine(Boot()); }

engine::scene::Routine SampleWebView::Boot() {
  if (!Flags().LQEnabled) {
    object().Destroy();
    co_return;
  }
  webView_ = platform::webview::WebView::Create();
  if (!webView_) {
    Log::Warning("LQ WebView missing: the page cannot be shown");
    co_return;
  }
  Bind(*webView_);
  auto ready = [this] { return webView_->IsInitialized() || webView_->IsGone(); };
  co_await engine::scene::Until(ready);
  if (webView_->IsGone()) co_return;
  webView_->SetMargins(kMargins[0], kMargins[1], kMargins[2], kMargins[3]);
  webView_->SetTextZoom(100);
  CloseWebView();
}

void SampleWebView::Bind(platform::webview::WebView& view) {
  view.onMessage = [this](const std::string& message) {
    Log::Info("CallFromJS[{}]", message);
    SetStatus(message);
    if (message == kCloseMessage) {
      // Closing reloads the page: a hidden page that closes itself on load would reload without end.
      if (!open_) {
        Log::Info("Close command from the hidden web page ignored");
        return;
      }
      Log::Info("Received close command from web page");
      CloseWebView();
    }
  };
  view.onError = [this](const std::string& message) {
    Log::Error("CallOnError[{}]", message);
    Fail(Said("webpage.error", {{"message", message}}));
  };
  view.onHttpError = [this](const std::string& message) {
    Log::Error("CallOnHttpError[{}]", message);
    Fail(Said("webpage.httpError", {{"message", message}}));
  };
  view.onLoaded = [this](const std::string& url) {
    Log::Info("CallOnLoaded[{}]", url);
    SetStatus(Said("webpage.loaded", {{"url", url}}));
    if (state_ == PageState::loading) state_ = PageState::loaded;  // an HTTP error came first
    OnPageFullyLoaded();
    webView_->EvaluateJS(kUserAgentScript);
  };
  view.onStarted = [this](const std::string& url) {
    Log::Info("CallOnStarted[{}]", url);
    SetStatus(Said("webpage.started", {{"url", url}}));
  };
  view.onHooked = [](const std::string& message) { Log::Info("CallOnHooked[{}]", message); };
  view.onCookies = [](const std::string& message) { Log::Info("CallOnCookies[{}]", message); };
}

void SampleWebView::Update(float) {
  if (webView_) webView_->Update();
}

void SampleWebView::OnDestroy() {
  // The page of a dying scene must not hold the round: its callback is the controller's to drop.
  webView_.reset();
}

bool SampleWebView::Open() {
  if (!webView_ || !webView_->IsInitialized() || webView_->IsGone() || state_ == PageState::failed ||
      state_ == PageState::none)
    return false;
  OpenWebView();
  return true;
}

void SampleWebView::OpenWebView() {
  if (!webView_) return;
  webView_->SetVisibility(true);
  open_ = true;
  if (statusCanvas) statusCanvas->SetActive(true);
  Log::Info("WebView opened");
}

void SampleWebView::CloseWebView() {
  if (!webView_) return;
  Hide();
  Preload();
}

// Hides the page and lets the round that waits on it go on.
void SampleWebView::Hide() {
  webView_->SetVisibility(false);
  open_ = false;
  if (statusCanvas) statusCanvas->SetActive(false);
  Log::Info("WebView closed");
  if (auto* gc = GameController::Inst()) gc->OnLQWebViewClosed();
}

void SampleWebView::Preload() {
  const std::string url = Flags().LQUrl;
  if (url.rfind("http", 0) != 0) return;
  Log::Info("Loading URL: {}", url);
  SetStatus(Said("webpage.loading", {{"url", url}}));
  state_ = PageState::loading;
  webView_->LoadURL(Escaped(url));
}

void SampleWebView::OnPageFullyLoaded() { Log::Info("Page fully loaded - showing WebView"); }

void SampleWebView::SetStatus(std::string status) {
  status_ = std::move(status);
  if (statusText) statusText->text = status_;
}

// A failed page is not offered again until a load succeeds; an open one closes so that the round goes on.
void SampleWebView::Fail(std::string status) {
  SetStatus(std::move(status));
  state_ = PageState::failed;
  if (open_) Hide();
}

}  // namespace core::controller
