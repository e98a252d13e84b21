#pragma once
#include <optional>
#include <string>

namespace battle::match {

// What a boss template says about its fight.
struct BossInfo {
  int arenaID = 0;  // index into MatchContent::bossArenas
  std::string name;
};

// The cart templates that the level choice may name, so that it never plans a cart that cannot load.
class TemplateCatalog {
 public:
  virtual ~TemplateCatalog() = default;
  virtual bool Exists(const std::string& path) const = 0;
  // The boss block of a template; nullopt when the template is missing or is no boss.
  virtual std::optional<BossInfo> Boss(const std::string& path) const = 0;
};

// Templates as packaged files: "<path>.json" under the assets folder, a boss with a "boss" object.
class AssetTemplateCatalog : public TemplateCatalog {
 public:
  bool Exists(const std::string& path) const override;
  std::optional<BossInfo> Boss(const std::string& path) const override;
};

}  // namespace battle::match
