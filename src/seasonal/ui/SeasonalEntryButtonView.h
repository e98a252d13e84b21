#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "seasonal/ui/Bindings.h"

namespace seasonal::core {
class SeasonalEventService;
}

namespace seasonal::ui {

// The home screen's event button: hidden, coming soon with a countdown, or live with the streak's
// progress, a day label and a notification dot. A tap that may open something raises onClicked.
class SeasonalEntryButtonView : public engine::scene::Comp<SeasonalEntryButtonView> {
 public:
  engine::scene::Ref<engine::scene::Object> content;  // everything visible
  engine::scene::Ref<engine::ui::Slider> progressFill;
  engine::scene::Ref<engine::ui::Label> dayLabel;
  engine::scene::Ref<engine::scene::Object> notificationIcon;
  engine::scene::Event<> onClicked;

  // The enabled buttons, in the order they were enabled.
  static const std::vector<engine::scene::Ref<SeasonalEntryButtonView>>& ActiveViews() { return active_; }
  static inline engine::scene::Event<SeasonalEntryButtonView&> ViewEnabled;

  void Click();
  void Refresh();
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Describe(V& v) {
    v("content", content);
    v("progressFill", progressFill);
    v("dayLabel", dayLabel);
    v("notificationIcon", notificationIcon);
  }

 private:
  // Share of the label's width kept clear on its left and on its right while coming soon.
  static constexpr float kComingSoonSideMargin = 0.12f;

  void TrySubscribe();
  void Unsubscribe();
  void SetComingSoonMargin(bool comingSoon);
  engine::scene::Routine Repeat();
  static inline std::vector<engine::scene::Ref<SeasonalEntryButtonView>> active_;
  core::SeasonalEventService* subscribed_ = nullptr;
  Bindings subscriptions_;
  bool shownTracked_ = false, comingSoonShownTracked_ = false;
  // The label's place as first seen; the coming-soon margin is an inset of it.
  struct LabelPlace {
    glm::vec2 size, position;
  };
  std::optional<LabelPlace> labelPlace_;
  uint64_t repeat_ = 0;
};

}  // namespace seasonal::ui
