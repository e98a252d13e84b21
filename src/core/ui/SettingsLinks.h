#pragma once
#include <string>
#include <string_view>

namespace engine::json {
class Value;
}

namespace core::ui {

// Where the settings' community, terms and support buttons lead: the "links" object of
// assets/settings.json. An empty address hides its button.
struct SettingsLinks {
  static constexpr std::string_view kFile = "settings.json";
  // The support mail opens with these for the player to replace.
  static constexpr std::string_view kMailSubject = "SubjectHere", kMailBody = "YourMessageHere";

  std::string discordInviteUrl;  // the community's invite page, http or https
  std::string tosLink;           // the terms of service, http or https
  std::string supportEmail;      // a plain address, "name@domain"

  // Checked: a web address that the opener refuses, or a mail address with more than a name and a
  // domain, fails with the file and key.
  static SettingsLinks FromSettings();
  static SettingsLinks Parse(std::string_view file, const engine::json::Value& settings);

  // The support mail's link; empty without an address.
  std::string SupportMail() const;
};

// "mailto:ADDRESS?subject=...&body=...", the subject and body percent-encoded.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace core::ui
