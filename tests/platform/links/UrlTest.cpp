/*
 * Tests the text side of links: taking a URL apart, percent encoding, shortening links for logs
 * and the choice of addresses that may be opened outside the game. The functions work on strings
 * alone, so tables of input and expected result cover them.
 */
#include "platform/links/Url.h"

#include <gtest/gtest.h>

#include "platform/links/DeepLinks.h"
#include "platform/links/UrlOpener.h"

namespace platform::links {
namespace {

TEST(UrlTest, LinksComeApartIntoSchemeAndDecodedPairs) {
  struct Case {
    const char* text;
    bool parses;
    const char* scheme;
    std::map<std::string, std::string> query;
  };
  // The scheme is put in lower case, the last of two equal names wins, and the fragment is cut.
  // Pairs without "=" or with a second one are left out, while "e=" stays with an empty value. A
  // broken percent escape, a missing or malformed scheme or a raw byte outside ASCII fails the
  // whole link.
  const Case cases[] = {
      {"inkcart://promo?GUID=ab-12&userAgent=Mozilla%2F5.0%20CriOS",
       true,
       "inkcart",
       {{"GUID", "ab-12"}, {"userAgent", "Mozilla/5.0 CriOS"}}},
      {"INKCART://x?a=1&&b=2&c&d=1=2&e=", true, "inkcart", {{"a", "1"}, {"b", "2"}, {"e", ""}}},
      {"inkcart://x?a=1&a=2#a=3", true, "inkcart", {{"a", "2"}}},
      {"inkcart://x", true, "inkcart", {}},
      {"inkcart://x?reward=%zz", false, "", {}},
      {"inkcart://x?reward=true%2", false, "", {}},
      {"://x?reward=true", false, "", {}},
      {"no scheme?reward=true", false, "", {}},
      {"1nk://x", false, "", {}},
      {"", false, "", {}},
      {"inkcart://x?reward=tr\xc3\xbc"
       "e",
       false,
       "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto url = ParseUrl(c.text);
    ASSERT_EQ(url.has_value(), c.parses);
    // A failed parse holds no value, so there is nothing further to look at.
    if (!url) continue;
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->query, c.query);
  }
}

TEST(UrlTest, EncodingKeepsOnlyUnreservedBytesAndRoundTrips) {
  // Works byte by byte: "é" is two bytes in UTF-8 and becomes %C3%A9.
  EXPECT_EQ(PercentEncode("a b&c=d/é~_.-"), "a%20b%26c%3Dd%2F%C3%A9~_.-");
  // Holds the characters that separate parts of a link, which must come back as plain text and not
  // split it.
  const std::string odd = "x&click_id=evil?#%";
  EXPECT_EQ(PercentDecode(PercentEncode(odd)), odd);
  // A plus sign stays a plus; it is not read as a space.
  EXPECT_EQ(PercentDecode("a+b"), "a+b");
}

TEST(UrlTest, LogsSeeLinksWithoutTheirQuery) {
  EXPECT_EQ(WithoutQuery("inkcart://fc?reward=true&click_id=42"), "inkcart://fc");
  EXPECT_EQ(WithoutQuery("inkcart://fc#frag"), "inkcart://fc");
  EXPECT_EQ(WithoutQuery("inkcart://fc"), "inkcart://fc");
}

TEST(UrlTest, OnlyWebAndMailAddressesLeaveTheGame) {
  // Schemes match in capitals too. An address without a host, text without a scheme, and a space
  // or line break anywhere are refused.
  const std::pair<const char*, bool> cases[] = {
      {"https://rewards.example.com/link-account?a=1", true},
      {"HTTP://example.com", true},
      {"mailto:help@example.com", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--x", false},
  };
  for (auto [url, openable] : cases) EXPECT_EQ(UrlOpener::IsOpenable(url), openable) << url;
}

}  // namespace
}  // namespace platform::links
