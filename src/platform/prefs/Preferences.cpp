/*
 * Holds the process-wide pointer to the store in use, which it does not own; Get throws while it
 * is null.
 */
#include "platform/prefs/Preferences.h"

#include <stdexcept>

namespace platform::prefs {
namespace {
Preferences* g_store = nullptr;
}

Preferences& Preferences::Get() {
  if (!g_store) throw std::logic_error("No preference store has been set");
  return *g_store;
}

void Preferences::Set(Preferences* store) { g_store = store; }

}  // namespace platform::prefs
