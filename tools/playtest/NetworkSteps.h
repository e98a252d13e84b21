#pragma once

namespace playtest {

class Runner;

// The virtual device's network: every web request is answered here, at once, and none leaves the
// machine. Online, any address answers 200 with a Date header of the world's time (the virtual clock
// less whatever the player wound the device's clock by); offline, every request fails.
void InstallVirtualNetwork();

// `wind N(s|m|h|d)` / `wind -N(s|m|h|d)` sets the device's clock on or back, as a player would in the
// phone's settings: the world's time, the steady counter and the network's Date keep going as before.
void AddWindStep(Runner& runner);

}  // namespace playtest
