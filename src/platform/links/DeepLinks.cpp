/*
 * Keeps the launch link and checks or shortens link texts. IsPlainLink asks LinkRefusal, so the
 * yes-or-no answer and the stated reason cannot disagree.
 */
#include "platform/links/DeepLinks.h"

#include <string>

namespace platform::links {

DeepLinks& DeepLinks::Get() {
  static DeepLinks links;
  return links;
}

void DeepLinks::Reset() {
  launchUrl_.clear();
  activated.Clear();
}

bool IsPlainLink(std::string_view text) { return LinkRefusal(text).empty(); }

std::string LinkRefusal(std::string_view text) {
  if (text.empty()) return "it is empty";
  if (text.size() > kMaxLinkBytes)
    return "it is " + std::to_string(text.size()) + " bytes long, more than " + std::to_string(kMaxLinkBytes);
  // The range starts after the space, so a link must carry one encoded, as %20.
  for (unsigned char c : text)
    if (c < 0x21 || c > 0x7e) return "it is not one line of printable ASCII";
  return {};
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

}  // namespace platform::links
