#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::links {

// A link taken apart: "inkcart://promo/claim?GUID=a1&userAgent=x".
struct Url {
  std::string scheme;  // lower case, without ':'
  std::string rest;    // between the scheme's ':' and the query
  // Each "key=value" pair of the query, both percent-decoded; a part without exactly one '=' is left
  // out, and a later pair of the same key wins.
  std::map<std::string, std::string> query;
};

// None when the text is not a link: no scheme, a character outside printable ASCII, or a broken
// percent escape in the query.
std::optional<Url> ParseUrl(std::string_view text);

// The host of a link with an authority ("inkcart://fc/x?y" → "fc"), lower case; empty when it has none.
std::string HostOf(const Url& url);

// "%41" → "A"; none for a broken escape. '+' stays '+'.
std::optional<std::string> PercentDecode(std::string_view text);
// Every byte but letters, digits and "-._~" as %XX: safe as a query value.
std::string PercentEncode(std::string_view text);

}  // namespace platform::links
