#include "playtest/PageSteps.h"

#include "platform/webview/StandInWebView.h"
#include "playtest/Script.h"

namespace playtest {

using platform::webview::StandInWebView;

void InstallPageStandIn() { StandInWebView::Install(StandInWebView::Behaviour::loads); }

void AddPageStep(Runner& runner) {
  runner.AddStep("page", [](Runner&, const Step& s) -> std::string {
    const std::string what = s.words.size() >= 2 ? s.words[1] : "";
    if (what == "post") {
      // TEXT is a single word, since the parser splits the line at spaces.
      if (s.words.size() != 3) return "expected: page post TEXT";
      auto* page = StandInWebView::Live();
      if (!page) return "no page is live";
      page->Post(s.words[2]);
      return {};
    }
    using B = StandInWebView::Behaviour;
    const std::pair<const char*, B> behaviours[] = {
        {"loads", B::loads}, {"fails", B::fails}, {"httperror", B::httpError}, {"missing", B::missing}};
    // The word count is tested together with the name, so "page loads now" matches no entry and
    // falls through to the usage message. A new behaviour needs an entry in the table and a word
    // in that message.
    for (const auto& [name, behaviour] : behaviours)
      if (what == name && s.words.size() == 2) {
        StandInWebView::Install(behaviour);
        return {};
      }
    return "expected: page loads|fails|httperror|missing|post TEXT";
  });
}

}  // namespace playtest
