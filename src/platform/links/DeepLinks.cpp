#include "platform/links/DeepLinks.h"

namespace platform::links {

DeepLinks& DeepLinks::Get() {
  static DeepLinks links;
  return links;
}

void DeepLinks::Reset() {
  launchUrl_.clear();
  activated.Clear();
}

bool IsPlainLink(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

}  // namespace platform::links
