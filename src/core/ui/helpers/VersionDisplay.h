#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace core::ui::helpers {

// Writes the application's version into its label at its first frame.
class VersionDisplay : public engine::scene::Comp<VersionDisplay> {
 public:
  engine::scene::Ref<engine::ui::Label> versionText;

  // The version the app was built as; set by the host at start.
  static void SetApplicationVersion(std::string version);
  static const std::string& ApplicationVersion();

  void Start() override;

  template <class V>
  void Describe(V& v) {
    v("versionText", versionText);
  }
};

}  // namespace core::ui::helpers
