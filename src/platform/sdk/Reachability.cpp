/*
 * Walks the machine's interface list and stops at the first one that qualifies; a failed query
 * counts as offline.
 */
#include "platform/sdk/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform::sdk {

bool Reachability::MachineHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    found = up && !(i->ifa_flags & IFF_LOOPBACK) && i->ifa_addr != nullptr;
  }
  // getifaddrs allocates the list, so it is freed on both outcomes.
  freeifaddrs(list);
  return found;
}

}  // namespace platform::sdk
