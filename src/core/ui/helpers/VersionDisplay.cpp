/*
 * Keeps one version string for the whole process; Start copies it into the label, so a version set
 * later does not reach labels already started.
 */
#include "core/ui/helpers/VersionDisplay.h"

#include "engine/base/Log.h"

namespace core::ui::helpers {

namespace {
// Built on first use, so no initialisation order matters.
std::string& Version() {
  static std::string version;
  return version;
}
}  // namespace

void VersionDisplay::SetApplicationVersion(std::string version) { Version() = std::move(version); }
const std::string& VersionDisplay::ApplicationVersion() { return Version(); }

void VersionDisplay::Start() {
  if (!versionText) {
    engine::base::Log::Error("VersionDisplay: no version label assigned");
    return;
  }
  versionText->text = Version();
}

}  // namespace core::ui::helpers
