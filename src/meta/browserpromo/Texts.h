#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/services/GoogleChromePromotionLocalisation.h"
#include "core/ui/ScreenParts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace meta::browserpromo {

using core::services::GoogleChromePromotionLocalisation;
using engine::scene::Ref;
using engine::ui::Label;

// The texts that the remote configuration may replace, in the player's language.
GoogleChromePromotionLocalisation DefaultTexts();

// Texts by field, each applied to its labels when the promotion starts.
struct Texts : engine::scene::Comp<Texts> {
  std::vector<std::pair<std::string GoogleChromePromotionLocalisation::*, Ref<Label>>> labels;
  void Apply(const GoogleChromePromotionLocalisation& given) {
    const GoogleChromePromotionLocalisation fallback = DefaultTexts();
    for (auto& [field, label] : labels) {
      if (!label) continue;
      const std::string& text = given.*field;
      label->text = text.empty() ? fallback.*field : text;
    }
  }
};

}  // namespace meta::browserpromo
