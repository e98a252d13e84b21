#pragma once
#include <cstddef>
#include <string>

namespace platform::sdk {

// `count` bytes from the system's secure random source, as hex: for ids and one-time tokens that a
// forger must not guess. Never from the game's generators, so making one moves no chance.
std::string SecureHex(size_t count);

// A new random id in the form "1a2b3c4d-5e6f-7a8b-9c0d1e2f", from a generator of its own seeded by the
// clock, so that making one never moves the game's chance and a run on the virtual clock repeats its ids.
// Not for secrets.
std::string RandomId();

// A one-time secret in the form "1a2b3c4d-5e6f-4a8b-9c0d-1e2f3a4b5c6d": 122 bits of the secure source.
std::string SecureId();

// The device's own id as apps see it; on the desktop made once per install and kept in the preference
// store, never derived from the machine.
std::string DeviceId();

}  // namespace platform::sdk
