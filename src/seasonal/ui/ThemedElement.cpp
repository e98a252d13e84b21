/*
 * Turns an element's role into a sprite, a colour or both from the active theme. The applier
 * resolves the theme on enable and passes it to the elements below it; while none is found, Update
 * keeps asking.
 */
#include "seasonal/ui/ThemedElement.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace seasonal::ui {

using Role = SeasonalThemeRole;

void ThemedElement::Apply(const SeasonalEventTheme* theme) {
  if (!theme) return;
  auto* graphic = object().Get<engine::ui::Graphic>();
  auto* image = object().Get<engine::ui::Image>();
  switch (role) {
    case Role::ProgressBarFill:
      SetThemeSprite(image, theme->progressBarFill);
      return SetThemeColor(graphic, theme->progressFillColor);
    case Role::EntryButtonProgressBarFill:
      SetThemeSprite(image, theme->entryProgressBarFill);
      return SetThemeColor(graphic, theme->entryProgressFillColor);
    case Role::AccentColor: return SetThemeColor(graphic, theme->accentColor);
    case Role::BundleArt:
      // Without bundle art of its own, the theme's event image stands in.
      return SetThemeSprite(image, theme->bundleArt.empty() ? theme->eventImage : theme->bundleArt);
    case Role::EntryButtonIcon:
      return SetThemeSprite(image,
                            theme->entryButtonIcon.empty() ? theme->tokenIcon : theme->entryButtonIcon);
    default: return SetThemeSprite(image, theme->GetSprite(role));
  }
}

bool SeasonalThemeApplier::Apply() {
  // Set before the theme is looked up, so a failed try at 10.0 also waits until 11.0.
  nextRetryAt_ = engine::time::Frame().realtime + RetryIntervalSeconds;
  auto theme = overrideTheme ? overrideTheme : SeasonalThemeResolver::ResolveActive();
  if (!theme) return false;
  for (auto* e : object().GetAllInChildren<ThemedElement>(true)) e->Apply(theme.get());
  // Kept only after a successful pass; holding it ends the retries and keeps AppliedTheme's
  // pointer valid.
  applied_ = std::move(theme);
  return true;
}

void SeasonalThemeApplier::OnEnable() {
  // Forgetting the old theme makes each showing resolve afresh.
  applied_.reset();
  Apply();
}

void SeasonalThemeApplier::Update(float) {
  if (!applied_ && engine::time::Frame().realtime >= nextRetryAt_) Apply();
}

}  // namespace seasonal::ui
