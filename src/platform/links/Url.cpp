/*
 * Splits a link into its scheme, its rest and a decoded query, and converts percent escapes both
 * ways. ParseUrl first puts the text to IsPlainLink, then cuts at the first ':', drops the
 * fragment and hands what follows the '?' to ParseQuery. HostOf works on the finished Url, whose
 * rest no longer holds a query or fragment.
 */
#include "platform/links/Url.h"

#include <algorithm>
#include <cctype>

#include "platform/links/DeepLinks.h"

namespace platform::links {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Splits "a=1&b=2" into pairs; false for a broken escape.
bool ParseQuery(std::string_view text, std::map<std::string, std::string>& out) {
  while (!text.empty()) {
    const size_t amp = text.find('&');
    const std::string_view part = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    // The '=' signs are counted before decoding, so "a=x%3Dy" is one pair with the value "x=y",
    // while "b" and "c=1=2" are passed over without failing the link.
    if (std::count(part.begin(), part.end(), '=') != 1) continue;
    const size_t eq = part.find('=');
    auto key = PercentDecode(part.substr(0, eq));
    auto value = PercentDecode(part.substr(eq + 1));
    if (!key || !value) return false;
    out[*key] = *value;
  }
  return true;
}

}  // namespace

std::string HostOf(const Url& url) {
  if (url.rest.rfind("//", 0) != 0) return {};
  // For the rest "//FC/x" the slash is found at 4, so 4 - 2 = 2 characters are taken and lowered
  // to "fc". Without a slash the huge npos - 2 serves as the length, and substr stops at the end.
  std::string host = url.rest.substr(2, url.rest.find_first_of("/#", 2) - 2);
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 ends the decoding with none.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return out;
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Unsigned, so that a byte above 0x7f is a valid argument for isalnum and a valid index after
    // the shift: 0xE9 gives 14 and 9, "%E9".
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 15]);
    }
  }
  return out;
}

std::optional<Url> ParseUrl(std::string_view text) {
  if (!IsPlainLink(text)) return std::nullopt;
  const size_t colon = text.find(':');
  if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(text[0])) ||
      !std::all_of(text.begin(), text.begin() + static_cast<long>(colon), IsSchemeChar))
    return std::nullopt;
  Url url;
  for (char c : text.substr(0, colon)) url.scheme.push_back(static_cast<char>(std::tolower(c)));
  std::string_view after = text.substr(colon + 1);
  // The fragment goes before the '?' is looked for, so a '?' behind a '#' starts no query.
  after = after.substr(0, after.find('#'));
  const size_t question = after.find('?');
  url.rest = std::string(after.substr(0, question));
  if (question != std::string_view::npos && !ParseQuery(after.substr(question + 1), url.query))
    return std::nullopt;
  return url;
}

}  // namespace platform::links
