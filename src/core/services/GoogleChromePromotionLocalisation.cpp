/*
 * Picks the promotion's texts for a language, from the caller's list or from one read out of the
 * remote configuration, and falls back to English.
 */
#include "core/services/GoogleChromePromotionLocalisation.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/json/Fields.h"
#include "platform/sdk/Sdk.h"

namespace core::services {

std::vector<GoogleChromePromotionLocalisation> GoogleChromePromotionLocalisation::FromRemoteConfig() {
  std::vector<GoogleChromePromotionLocalisation> entries;
  const auto* list =
      platform::sdk::Sdk::Get().remoteConfig.Root().Find(platform::sdk::RemoteConfig::kPromotionTextsKey);
  if (!list) return entries;
  engine::json::Issues issues;
  // Problems are gathered in issues and logged as warnings; whatever was read into entries is
  // still returned.
  engine::json::FromValue(*list, entries, issues,
                          std::string(platform::sdk::RemoteConfig::kPromotionTextsKey));
  for (const auto& m : issues.messages) engine::base::Log::Warning("Remote configuration: {}", m);
  return entries;
}

std::optional<GoogleChromePromotionLocalisation> GoogleChromePromotionLocalisation::Get(
    std::string_view language, const std::vector<GoogleChromePromotionLocalisation>* localisations) {
  // Declared outside the branch because localisations may point to it until the function returns.
  std::vector<GoogleChromePromotionLocalisation> remote;
  if (!localisations) {
    remote = FromRemoteConfig();
    localisations = &remote;
  }
  for (const auto& entry : *localisations)
    if (entry.language == language) return entry;
  if (language == "English") return std::nullopt;
  // Passes the list on, so the remote configuration is not read twice. The check above ends the
  // recursion when English itself is missing.
  return Get("English", localisations);
}

std::string GoogleChromePromotionLocalisation::LanguageName(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"en", "English"},    {"es", "Spanish"},           {"fr", "French"},
      {"de", "German"},     {"it", "Italian"},           {"pt", "Portuguese"},
      {"ru", "Russian"},    {"ja", "Japanese"},          {"ko", "Korean"},
      {"id", "Indonesian"}, {"zh", "ChineseSimplified"}, {"zh-tw", "ChineseTraditional"}};
  // Codes must match whole and in lower case: "zh-tw" finds its own entry, while "pt-br" or "DE"
  // gives "English".
  for (const auto& [known, name] : kNames)
    if (known == code) return std::string(name);
  return "English";
}

}  // namespace core::services
