#pragma once
#include <string>

namespace platform::sdk {

// A new random id in the form "1a2b3c4d-5e6f-7a8b-9c0d1e2f", from a generator of its own so that
// making one never moves the game's chance.
std::string RandomId();

// The device's own id as apps see it; on the desktop made once per install and kept in the preference
// store, never derived from the machine.
std::string DeviceId();

}  // namespace platform::sdk
