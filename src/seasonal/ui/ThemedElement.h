#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "seasonal/ui/SeasonalEventTheme.h"

namespace seasonal::ui {

// Marks a picture or text of a pop-up with the part it plays, for the theme applier.
class ThemedElement : public engine::scene::Comp<ThemedElement> {
 public:
  ThemedElement() = default;
  explicit ThemedElement(SeasonalThemeRole r) : role(r) {}
  SeasonalThemeRole role = SeasonalThemeRole::PanelBackground;

  void Apply(const SeasonalEventTheme* theme);
};

// Dresses every marked element under its object in the active theme when it is shown, trying again
// once a second until there is a theme.
class SeasonalThemeApplier : public engine::scene::Comp<SeasonalThemeApplier> {
 public:
  static constexpr double RetryIntervalSeconds = 1.0;
  std::shared_ptr<const SeasonalEventTheme> overrideTheme;

  bool Apply();
  const SeasonalEventTheme* AppliedTheme() const { return applied_.get(); }
  void OnEnable() override;
  void Update(float) override;

 private:
  std::shared_ptr<const SeasonalEventTheme> applied_;
  double nextRetryAt_ = 0;
};

}  // namespace seasonal::ui
