/*
 * Turns a configuration name or path into a parsed JSON object or an error text, and answers
 * lookups once Set has stored an object. Load picks and reads the file, then hands the text to
 * Parse. Both are static and leave root_ alone, so the caller must check ok() and pass the root to
 * Set itself.
 */
#include "platform/sdk/RemoteConfig.h"

#include "engine/assets/Assets.h"
#include "platform/prefs/Files.h"

namespace platform::sdk {

using engine::json::Value;

RemoteConfig::Loaded RemoteConfig::Parse(std::string_view text, std::string source) {
  Loaded out;
  out.source = std::move(source);
  std::string error;
  auto value = engine::json::TryParse(text, &error);
  if (!value) {
    out.error = "remote configuration " + out.source + " is not valid JSON: " + error;
  } else if (!value->IsObject()) {
    out.error = "remote configuration " + out.source + " must be a JSON object, found " + value->TypeName();
  } else {
    out.root = std::move(*value);
  }
  return out;
}

RemoteConfig::Loaded RemoteConfig::Load(std::string_view nameOrFile) {
  const std::string packaged = "remote-configs/" + std::string(nameOrFile) + ".json";
  // A slash or a dot marks a path: "standard" may name a packaged file, while "my.json" and
  // "./standard" are opened as given.
  const bool isName = !nameOrFile.empty() && nameOrFile.find('/') == std::string_view::npos &&
                      nameOrFile.find('.') == std::string_view::npos;
  std::filesystem::path path = isName && engine::assets::Assets::Exists(packaged)
                                   ? engine::assets::Assets::PathOf(packaged)
                                   : std::filesystem::path(nameOrFile);
  // Only a regular file: a named pipe would hold the start, a folder is no configuration.
  std::string why;
  const auto text = prefs::ReadRegularFile(path.string(), &why, kMaxBytes);
  if (!text) {
    Loaded out;
    out.source = path.string();
    out.error = "remote configuration " + out.source + " cannot be read: " + why +
                (isName ? " (no packaged configuration has that name either)" : "");
    return out;
  }
  return Parse(*text, path.string());
}

// A root that is not an object becomes an empty one, so the lookups below can count on an object.
void RemoteConfig::Set(Value root) { root_ = root.IsObject() ? std::move(root) : Value::MakeObject(); }

const Value* RemoteConfig::Item(std::string_view className) const { return root_.Find(className); }

std::string RemoteConfig::Cohort() const { return root_.GetString(kCohortKey, ""); }

}  // namespace platform::sdk
