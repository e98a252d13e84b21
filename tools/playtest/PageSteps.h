#pragma once

namespace playtest {
class Runner;

// The web page's stand-in: playtest has no browser, so its views are stand-ins that load the page at
// once. "page loads|fails|httperror|missing": how views made from now on behave (from the next scene).
// "page post TEXT": the live page posts TEXT through its bridge, as a page's own script would.
void InstallPageStandIn();
void AddPageStep(Runner& runner);

}  // namespace playtest
