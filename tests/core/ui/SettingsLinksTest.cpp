/*
 * Checks how the settings' links are read, refused and turned into a mail link. The local Parse
 * helper wraps a fragment in the settings' outer object, so a case writes just the links part.
 * Mail links are also read back with the platform's URL parser, which tests the escaping without
 * fixing its exact form.
 */
#include "core/ui/SettingsLinks.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "platform/links/Url.h"

namespace core::ui {
namespace {

SettingsLinks Parse(const std::string& links) {
  return SettingsLinks::Parse("settings.json", engine::json::Parse(R"({"links": )" + links + "}"));
}

TEST(SettingsLinksTest, TheMailLinkEncodesSubjectAndBodyAndReadsBack) {
  EXPECT_EQ(MailLink("support@inkcart.example", "SubjectHere", "YourMessageHere"),
            "mailto:support@inkcart.example?subject=SubjectHere&body=YourMessageHere");
  // Text that a mail link would otherwise take for its own parts, and text beyond ASCII.
  const std::string subject = "Help & more? 100% =yes", body = "Line one\nzweite Zeile: grün #2";
  const std::string link = MailLink("a@b.example", subject, body);
  // A raw space would end the address for many readers, so each has to be escaped.
  EXPECT_EQ(link.find(' '), std::string::npos) << link;
  const auto url = platform::links::ParseUrl(link);
  ASSERT_TRUE(url) << link;
  EXPECT_EQ(url->scheme, "mailto");
  EXPECT_EQ(url->rest, "a@b.example");
  // Equality after parsing shows that the ampersand, equals sign, percent sign, hash, line break
  // and umlaut all survive the trip.
  EXPECT_EQ(url->query.at("subject"), subject);
  EXPECT_EQ(url->query.at("body"), body);
}

TEST(SettingsLinksTest, PackagedAddressesAreOurOwnAndTheSupportMailIsBuiltFromThem) {
  const SettingsLinks links = SettingsLinks::FromSettings();
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(links.discordInviteUrl.rfind("https://inkcart.example/", 0), 0u) << links.discordInviteUrl;
  EXPECT_EQ(links.tosLink.rfind("https://inkcart.example/", 0), 0u) << links.tosLink;
  EXPECT_EQ(links.SupportMail(), "mailto:support@inkcart.example?subject=SubjectHere&body=YourMessageHere");
  EXPECT_EQ(Parse(R"({"supportEmail": ""})").SupportMail(), "");  // no address, no button and no link
  EXPECT_EQ(Parse("{}").tosLink, "");
}

TEST(SettingsLinksTest, AnAddressThatCannotOpenFailsWithItsKey) {
  // The web links fail for a missing scheme, the wrong scheme and a space. The mail addresses fail
  // for having no @, for a query that would add a recipient to the link, for two @ signs, and for
  // nothing before the @.
  const struct {
    const char* links;
    const char* key;
  } cases[] = {
      {R"({"discordInviteUrl": "inkcart.example/community"})", "discordInviteUrl"},
      {R"({"tosLink": "mailto:terms@inkcart.example"})", "tosLink"},
      {R"({"tosLink": "https://inkcart.example/the terms"})", "tosLink"},
      {R"({"supportEmail": "support"})", "supportEmail"},
      {R"({"supportEmail": "support@inkcart.example?cc=x@y.example"})", "supportEmail"},
      {R"({"supportEmail": "a@b@c"})", "supportEmail"},
      {R"({"supportEmail": "@inkcart.example"})", "supportEmail"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.links);
      // Reached only when Parse returns normally. An exception of another type passes the catch
      // below and fails the test through GoogleTest.
      ADD_FAILURE() << c.links << " was taken";
    } catch (const engine::assets::AssetError& e) {
      // The message has to name the full path, such as links.tosLink, so that the faulty entry can
      // be found.
      EXPECT_NE(std::string(e.what()).find(std::string("links.") + c.key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace core::ui
