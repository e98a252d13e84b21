#pragma once
#include <memory>
#include <string>

#include "core/controller/RoundHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/webview/WebView.h"

namespace engine::ui {
class Label;
}

namespace core::controller {

// The web page that may take an interstitial's place, for one scene load: it loads the configured page
// hidden once its view is ready, shows it when the controller opens it, and loads it again after each
// close. The page closes itself by posting "close_webview"; the status canvas carries a close control
// too, and a page that fails while open closes, so the round always goes on.
class SampleWebView : public engine::scene::Comp<SampleWebView>, public WebPageHooks {
 public:
  static constexpr const char* kCloseMessage = "close_webview";
  static constexpr int kMargins[4] = {5, 100, 5, 200};  // left, top, right, bottom; window pixels

  enum class PageState { none, loading, loaded, failed };

  static SampleWebView* Inst();

  engine::scene::Ref<engine::scene::Object> statusCanvas;  // shown with the page
  engine::scene::Ref<engine::ui::Label> statusText;        // the page's last status

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // WebPageHooks: false when there is no page to show (no view, not ready, its load failed).
  bool Open() override;

  void OpenWebView();
  void CloseWebView();
  void Preload();
  void OnPageFullyLoaded();

  bool IsOpen() const { return open_; }
  PageState State() const { return state_; }
  const std::string& Status() const { return status_; }
  platform::webview::WebView* webViewObject() const { return webView_.get(); }

 private:
  engine::scene::Routine Boot();
  void Bind(platform::webview::WebView& view);
  void Hide();
  void SetStatus(std::string status);
  void Fail(std::string status);

  std::unique_ptr<platform::webview::WebView> webView_;
  PageState state_ = PageState::none;
  bool open_ = false;
  std::string status_;
};

}  // namespace core::controller
