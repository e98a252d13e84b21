/*
 * Reads the web links and the support address from the settings JSON and builds the support mail
 * link. Parse checks each value as it reads it and reports a bad one through the Reader under its
 * key; an empty value passes as not set. SupportMail then relies on the address holding only plain
 * characters, since MailLink inserts it unencoded.
 */
#include "core/ui/SettingsLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "platform/links/Url.h"
#include "platform/links/UrlOpener.h"

namespace core::ui {

namespace {

using engine::assets::Reader;

// What the opener takes, but no mail link: these two open in the browser.
bool IsWebAddress(std::string_view url) {
  // Without a colon, find gives npos and the whole text is taken as the scheme. Lower-casing makes
  // "MailTo:" count as mail too.
  std::string scheme(url.substr(0, url.find(':')));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme != "mailto" && platform::links::UrlOpener::IsOpenable(url);
}

// Letters, digits and ".-_+" on both sides of one '@': nothing that a mail link would read as its query.
bool IsPlainMailAddress(std::string_view address) {
  const size_t at = address.find('@');
  // Rejects a missing '@' and an empty name or domain, such as "@b" or "a@".
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size()) return false;
  return std::all_of(address.begin(), address.end(),
                     [](char c) {
                       // The cast matters: isalnum is undefined for a negative char, which bytes
                       // outside ASCII can be.
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
                              c == '_' || c == '+' || c == '@';
                     }) &&
         address.find('@', at + 1) == std::string_view::npos;
}

std::string WebAddress(const Reader& links, std::string_view key) {
  std::string url = links.String(key, "");
  if (!url.empty() && !IsWebAddress(url)) links.Fail(key, "expected an http or https address");
  return url;
}

}  // namespace

SettingsLinks SettingsLinks::FromSettings() { return Parse(kFile, engine::assets::Assets::ReadJson(kFile)); }

SettingsLinks SettingsLinks::Parse(std::string_view file, const engine::json::Value& settings) {
  SettingsLinks links;
  const Reader root{std::string(file), settings};
  // Settings without a "links" section are valid and leave the defaults.
  if (!root.Has("links")) return links;
  const Reader r = root.Child("links");
  links.discordInviteUrl = WebAddress(r, "discordInviteUrl");
  links.tosLink = WebAddress(r, "tosLink");
  links.supportEmail = r.String("supportEmail", "");
  if (!links.supportEmail.empty() && !IsPlainMailAddress(links.supportEmail))
    r.Fail("supportEmail", "expected a plain address, name@domain");
  return links;
}

std::string SettingsLinks::SupportMail() const {
  // No address gives an empty string, not a mail link without a recipient.
  return supportEmail.empty() ? std::string() : MailLink(supportEmail, kMailSubject, kMailBody);
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
  // Encoding keeps a '&' or a space in the subject or body from breaking up the link's query.
  return "mailto:" + std::string(address) + "?subject=" + platform::links::PercentEncode(subject) +
         "&body=" + platform::links::PercentEncode(body);
}

}  // namespace core::ui
