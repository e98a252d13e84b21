/*
 * Fakes a page with a queue of events: construction and loads append to it, and a poll empties it
 * to the caller, while a process-wide pointer gives access to the latest instance.
 */
#include "platform/webview/StandInWebView.h"

namespace platform::webview {

namespace {
StandInWebView*& LiveOne() {
  static StandInWebView* live = nullptr;
  return live;
}
}  // namespace

void StandInWebView::Install(Behaviour behaviour) {
  WebView::SetMaker([behaviour]() -> std::unique_ptr<WebViewBackend> {
    if (behaviour == Behaviour::missing) return nullptr;
    return std::make_unique<StandInWebView>(behaviour);
  });
}

StandInWebView* StandInWebView::Live() { return LiveOne(); }

StandInWebView::StandInWebView(Behaviour behaviour) : behaviour_(behaviour) {
  LiveOne() = this;
  events_.push_back({EventKind::ready, {}});
}

StandInWebView::~StandInWebView() {
  // A newer view may have taken the pointer already; only the one it names clears it.
  if (LiveOne() == this) LiveOne() = nullptr;
}

void StandInWebView::Load(const std::string& url) {
  url_ = url;
  ++loads_;
  events_.push_back({EventKind::started, url});
  if (behaviour_ == Behaviour::fails) {
    events_.push_back({EventKind::error, "could not resolve the host " + url});
    return;
  }
  if (behaviour_ == Behaviour::httpError) events_.push_back({EventKind::httpError, "404 " + url});
  events_.push_back({EventKind::loaded, url});
}

void StandInWebView::Poll(const std::function<void(const Event&)>& deliver) {
  std::deque<Event> events;
  // Emptied before delivery, so a callback that loads or posts adds to the next poll, not to the
  // loop below.
  events.swap(events_);
  for (const auto& e : events) deliver(e);
}

}  // namespace platform::webview
