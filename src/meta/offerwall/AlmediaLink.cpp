/*
 * Builds the partner's account-link address, leaving out device ids that identify no device.
 * BuildAlmediaUrl passes each of those through IsValidDeviceId before adding it.
 */
#include "meta/offerwall/AlmediaLink.h"

#include <algorithm>
#include <cctype>

#include "platform/links/Url.h"

namespace meta::offerwall {

bool IsValidDeviceId(std::string_view id) {
  // all_of is true for an empty range, so an empty id counts as blank. The cast is needed because
  // isspace is undefined for negative char values.
  const bool blank =
      std::all_of(id.begin(), id.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  return !blank && id != kZeroedAdId;
}

std::string BuildAlmediaUrl(std::string_view page, const AlmediaLinkIds& ids) {
  if (page.empty()) return {};
  while (!page.empty() && page.back() == '/') page.remove_suffix(1);
  // The query is already open here, so each later key can start with "&".
  std::string url = std::string(page) + "/link-account?utm_source=orvane&utm_medium=offer";
  const auto add = [&url](const char* key, const std::string& value) {
    url += "&";
    url += key;
    url += "=" + platform::links::PercentEncode(value);
  };
  const auto addDevice = [&](const char* key, const std::string& id) {
    if (IsValidDeviceId(id)) add(key, id);
  };
  add("utm_campaign", ids.campaign);
  add("click_id", ids.accountId);
  if (!ids.sub1.empty()) add("sub1", ids.sub1);
  add("sub2", ids.placement);
  addDevice("gaid", ids.gaid);
  addDevice("asid", ids.asid);
  addDevice("idfa", ids.idfa);
  addDevice("idfv", ids.idfv);
  add("account_id", ids.accountId);
  addDevice("adid", ids.adjustId);
  return url;
}

}  // namespace meta::offerwall
