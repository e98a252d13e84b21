#include "core/debug/FeatureDebugView.h"

#include <cctype>

#include "platform/prefs/Preferences.h"

namespace core::debug {

namespace {
bool Upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
}  // namespace

void FeatureDebugView::Init(const config::Feature<bool>& feature, std::string featureName) {
  featureName_ = std::move(featureName);
  // A button copied with a template shares the template's click handlers, so rows get their own here.
  button_ = object().Get<engine::ui::Button>();
  if (!button_) button_ = &object().Add<engine::ui::Button>();
  // Owned, so the row's click actions end with the row.
  if (button_ && !feature_) Own(button_->onClick.Subscribe([this] { OnToggle(); }));
  feature_ = &feature;
  defaultState_ = feature;
  if (Label) Label->text = AddSpaces(featureName_);
  ShowCheck();
}

bool FeatureDebugView::IsEnabled() const {
  return platform::prefs::Preferences::Get().GetInt(Key(), defaultState_ ? 1 : 0) == 1;
}

void FeatureDebugView::SetEnabled(bool on) {
  auto& prefs = platform::prefs::Preferences::Get();
  prefs.SetInt(Key(), on ? 1 : 0);
  prefs.Flush();
}

void FeatureDebugView::OnToggle() {
  SetEnabled(!IsEnabled());
  ShowCheck();
}

void FeatureDebugView::ShowCheck() {
  if (CheckMark) CheckMark->SetActive(IsEnabled());
}

std::string FeatureDebugView::AddSpaces(std::string_view input) {
  std::string out(input);
  for (size_t i = out.size(); i-- > 1;)
    if (Upper(out[i]) && !Upper(out[i - 1])) out.insert(i, 1, ' ');
  return out;
}

}  // namespace core::debug
