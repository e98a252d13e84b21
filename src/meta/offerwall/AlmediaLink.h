#pragma once
#include <string>
#include <string_view>

namespace meta::offerwall {

// The ids that the partner's account-link page is opened with; empty ones are left out where the
// partner allows it.
struct AlmediaLinkIds {
  std::string campaign;
  std::string sub1;       // the partner's offer id; may be empty
  std::string accountId;  // the analytics user id
  std::string placement;
  std::string adjustId;  // the attribution id
  std::string gaid, asid, idfa, idfv;
};

inline constexpr const char* kZeroedAdId = "00000000-0000-0000-0000-000000000000";

// Not empty, not only white space, not the zeroed id that a device without an id reports.
bool IsValidDeviceId(std::string_view id);

// The page ("https://host") with "/link-account" and the tracking keys in the partner's order, each
// value percent-encoded so that no id can add or change a key. Empty without a page.
std::string BuildAlmediaUrl(std::string_view page, const AlmediaLinkIds& ids);

}  // namespace meta::offerwall
