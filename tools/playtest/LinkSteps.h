#pragma once
#include <filesystem>

namespace playtest {
class Runner;

// `link URL` hands a link to the running game as the system does, through the data folder's link
// socket. `app away|back` sends the game to the background and brings it back, as leaving for the
// browser does. `browser installed|missing` says whether the promoted browser is on the virtual device;
// `browser reply USER AGENT` answers the last claim page opened as that page would. Addresses that the game
// opens are recorded instead of reaching a browser: read-outs "links.opened" (a count) and "links.last" (the
// last address).
void AddLinkSteps(Runner& runner, const std::filesystem::path& dataDir);

}  // namespace playtest
