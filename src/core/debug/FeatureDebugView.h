#pragma once
#include <string>
#include <string_view>

#include "core/config/Feature.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace core::debug {

// One row of the features panel: a bool flag's name and a check mark that the tester toggles. The
// toggle lives in the preference store under "<name>_Enabled" (1 on, 0 off); the flag itself keeps
// reading its configuration item.
class FeatureDebugView : public engine::scene::Comp<FeatureDebugView> {
 public:
  engine::scene::Ref<engine::ui::Label> Label;
  engine::scene::Ref<engine::scene::Object> CheckMark;

  // `feature` must outlive the row (the flags live as long as their configuration).
  void Init(const config::Feature<bool>& feature, std::string featureName);
  void OnToggle();

  bool IsEnabled() const;
  void SetEnabled(bool on);
  const config::Feature<bool>* Feature() const { return feature_; }
  const std::string& FeatureName() const { return featureName_; }
  std::string Key() const { return featureName_ + "_Enabled"; }

  // A blank before every upper-case letter whose left neighbour is not upper case, never at the start.
  static std::string AddSpaces(std::string_view input);

  template <class V>
  void Describe(V& v) {
    v("Label", Label);
    v("CheckMark", CheckMark);
    v("_button", button_);
  }

 private:
  void ShowCheck();

  engine::scene::Ref<engine::ui::Button> button_;
  bool defaultState_ = false;
  const config::Feature<bool>* feature_ = nullptr;
  std::string featureName_;
};

}  // namespace core::debug
