#include "platform/sdk/RandomId.h"

#include <fmt/core.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"
#include "engine/time/DateTime.h"
#include "platform/prefs/Preferences.h"

namespace platform::sdk {

namespace {

// The kernel's random pool, without waiting once it is seeded (always, after early boot). A failure is
// no reason to hand out a guessable token: it ends the run.
void SecureBytes(unsigned char* out, size_t count) {
  while (count > 0) {
    const ssize_t n = getrandom(out, count, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(std::string("no secure random source: ") + std::strerror(errno));
    out += n;
    count -= static_cast<size_t>(n);
  }
}

}  // namespace

std::string SecureHex(size_t count) {
  std::vector<unsigned char> bytes(count);
  SecureBytes(bytes.data(), count);
  std::string hex;
  hex.reserve(count * 2);
  for (unsigned char b : bytes) hex += fmt::format("{:02x}", b);
  return hex;
}

std::string RandomId() {
  // Install ids need no secrecy, only to differ between installs; from the engine's clock they repeat
  // under a virtual clock, so the same seed saves the same record.
  const auto seed = static_cast<uint64_t>(engine::time::Clock::UtcNow().ticks) ^
                    static_cast<uint64_t>(engine::time::Clock::Monotonic() * 1e9);
  engine::base::Random random(seed);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:08x}", random.Next(), random.Next() & 0xffff,
                     random.Next() & 0xffff, random.Next());
}

std::string SecureId() {
  unsigned char b[16];
  SecureBytes(b, sizeof b);
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // variant 1
  std::string id;
  for (size_t i = 0; i < sizeof b; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += fmt::format("{:02x}", b[i]);
  }
  return id;
}

std::string DeviceId() {
  constexpr const char* kKey = "sdk.device.id";
  auto& store = prefs::Preferences::Get();
  std::string id = store.GetText(kKey);
  if (id.empty()) {
    id = RandomId();
    store.SetString(kKey, id);
    store.Flush();  // a lost write only means a new id next run
  }
  return id;
}

}  // namespace platform::sdk
