#pragma once
#include <cstddef>
#include <string>

namespace platform::sdk {

// `count` bytes from the system's secure random source, as hex: for ids and one-time tokens that a
// forger must not guess. Never from the game's generators, so making one moves no chance.
std::string SecureHex(size_t count);

// A new id for an install (user, attribution, device): from the engine's clock, so a virtual clock
// repeats it. Guessable: never a token.
std::string RandomId();

// A new random id in the form "1a2b3c4d-5e6f-4a8b-9c0d-1e2f3a4b5c6d" (122 bits from the secure
// source): for what a forger must not guess.
std::string SecureId();

// The device's own id as apps see it; on the desktop made once per install and kept in the preference
// store, never derived from the machine.
std::string DeviceId();

}  // namespace platform::sdk
