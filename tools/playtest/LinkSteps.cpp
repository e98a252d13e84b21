/*
 * Registers the steps "link", "browser" and "app" and publishes two read-outs over the list of
 * addresses the opener holds. "link" and "browser reply" both end in LinkInbox::Send on the same
 * data folder, followed by one frame, so the game runs once with the link before the next step.
 * The reply is built from the last address in that list, so the game must have opened the claim
 * page before the script answers it.
 */
#include "playtest/LinkSteps.h"

#include <memory>

#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "platform/device/PromotedBrowser.h"
#include "platform/links/LinkInbox.h"
#include "platform/links/Url.h"
#include "platform/links/UrlOpener.h"
#include "playtest/Script.h"

namespace playtest {

namespace {

// The claim page's answer, as the page does it: back into the app by its scheme, with the GUID it was
// opened with and the browser's user agent.
std::string ReplyFromClaimPage(Runner& r, const std::filesystem::path& dataDir, const Step& s) {
  const auto& opened = platform::links::UrlOpener::Get().Opened();
  // The emptiness test comes first because back() on an empty vector is undefined. Just the newest
  // address counts: a page opened after the claim page makes the reply fail.
  const auto page = opened.empty() ? std::nullopt : platform::links::ParseUrl(opened.back());
  if (!page || !page->query.count("GUID") || !page->query.count("urlScheme"))
    return "the last page opened is no claim page";
  // The script line was split at spaces, so the agent is joined again: "browser reply Foo/1.0
  // (X11)" gives words[2] "Foo/1.0" and words[3] "(X11)", hence "Foo/1.0 (X11)".
  std::string agent = s.words[2];
  for (size_t i = 3; i < s.words.size(); ++i) agent += " " + s.words[i];
  // Both values are encoded so that a space or "&" inside them cannot break up the query.
  const std::string link = page->query.at("urlScheme") +
                           "://promotion?GUID=" + platform::links::PercentEncode(page->query.at("GUID")) +
                           "&userAgent=" + platform::links::PercentEncode(agent);
  if (!platform::links::LinkInbox::Send(dataDir, link)) return "no game takes links on " + dataDir.string();
  r.driver().Frame();
  return {};
}

}  // namespace

void AddLinkSteps(Runner& runner, const std::filesystem::path& dataDir) {
  auto& opener = platform::links::UrlOpener::Get();
  opener.SetHandler([](const std::string&) { return true; });
  // Kept for the process: the runner has no end hook, and the read-outs only read the opener.
  static engine::base::Watch::Handle count, last;
  count = engine::base::Watch::Number(
      "links.opened", [] { return static_cast<double>(platform::links::UrlOpener::Get().Opened().size()); });
  last = engine::base::Watch::Text("links.last", [] {
    const auto& opened = platform::links::UrlOpener::Get().Opened();
    return opened.empty() ? std::string() : opened.back();
  });
  runner.AddStep("link", [dataDir](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 2) return "expected: link URL";
    if (!platform::links::LinkInbox::Send(dataDir, s.words[1]))
      return "no game takes links on " + dataDir.string();
    r.driver().Frame();
    return {};
  });
  runner.AddStep("browser", [dataDir](Runner& r, const Step& s) -> std::string {
    const std::string what = s.words.size() >= 2 ? s.words[1] : "";
    if ((what == "installed" || what == "missing") && s.words.size() == 2) {
      platform::device::PromotedBrowser::SetInstalled(what == "installed");
      return {};
    }
    if (what != "reply" || s.words.size() < 3)
      return "expected: browser installed|missing, or browser reply USER AGENT";
    return ReplyFromClaimPage(r, dataDir, s);
  });
  runner.AddStep("app", [](Runner& r, const Step& s) -> std::string {
    if (s.words.size() != 2 || (s.words[1] != "away" && s.words[1] != "back"))
      return "expected: app away|back";
    auto& engine = engine::scene::Engine::Get();
    const bool away = s.words[1] == "away";
    // Going away drops the focus and then pauses; coming back undoes this in reverse, resuming
    // before the focus returns.
    if (away) engine.Focus(false);
    engine.Pause(away);
    if (!away) engine.Focus(true);
    r.driver().Frame();
    return {};
  });
}

}  // namespace playtest
