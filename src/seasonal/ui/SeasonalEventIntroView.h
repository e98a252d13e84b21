#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "seasonal/ui/Bindings.h"
#include "seasonal/ui/SeasonalEventTheme.h"

namespace seasonal::ui {

// The intro pop-up: the event's title and picture, what it asks, the time left, and "get in".
class SeasonalEventIntroView : public engine::scene::Comp<SeasonalEventIntroView> {
 public:
  engine::scene::Ref<engine::ui::Label> titleLabel;
  engine::scene::Ref<engine::ui::Image> eventImage;
  engine::scene::Ref<engine::ui::Button> getInButton, closeButton;
  engine::scene::Ref<engine::ui::Label> timeLeftLabel, questionLabel, explainLabel, getInLabel;
  std::vector<std::shared_ptr<const SeasonalEventTheme>> themes;
  engine::scene::Event<> onGetIn, onClose;

  void OnEnable() override;
  void OnDisable() override { bindings_.Clear(); }
  void Update(float) override;
  void OnGetInClicked();
  void OnCloseClicked();

  template <class V>
  void Describe(V& v) {
    v("titleLabel", titleLabel);
    v("eventImage", eventImage);
    v("getInButton", getInButton);
    v("closeButton", closeButton);
    v("timeLeftLabel", timeLeftLabel);
    v("questionLabel", questionLabel);
    v("explainLabel", explainLabel);
    v("getInLabel", getInLabel);
  }

 private:
  void ApplyTheme();
  void TrackShown();
  void TrackClosed(const char* action);
  Bindings bindings_;
  double shownAt_ = 0;
};

// The theme of the running event: one the template knows, else the packaged one.
std::shared_ptr<const SeasonalEventTheme> ThemeFor(
    const std::vector<std::shared_ptr<const SeasonalEventTheme>>& known, const std::string& themeId);
double RealNow();

}  // namespace seasonal::ui
