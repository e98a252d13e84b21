/*
 * Fills a hidden panel with one row per bool feature flag and opens it on a long press in one
 * corner of the screen. Awake hides the panel, clones the rows and registers three watches that
 * read the live state. From then on Update passes each frame's pointer to HoldReached and shows
 * the panel once that returns true. While the panel is shown Update does nothing, so closing it
 * takes a call to HidePanel.
 */
#include "core/debug/FeaturesDebugPanelView.h"

#include <type_traits>

#include "core/config/FeatureManager.h"
#include "core/debug/FeatureDebugView.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "platform/prefs/Preferences.h"

namespace core::debug {

namespace {
// Calls `row` for each bool flag of the configuration, in declaration order.
template <class F>
struct BoolFlags {
  F row;
  template <class T>
  void operator()(const char* name, config::Feature<T>& flag) {
    // Flags of other types are dropped at compile time, so `row` need only accept a bool flag.
    if constexpr (std::is_same_v<T, bool>) row(name, flag);
  }
};
template <class F>
BoolFlags(F) -> BoolFlags<F>;
}  // namespace

void FeaturesDebugPanelView::Awake() {
  HidePanel();
  MakeRows();
  using engine::base::Watch;
  watches_.push_back(Watch::Number("features.shown", [this] { return Shown() ? 1.0 : 0.0; }));
  watches_.push_back(Watch::Number("features.rows", [this] { return rows_; }));
  watches_.push_back(Watch::Number("features.stored", [this] {
    int stored = 0;
    // Counted afresh at each read, so the figure follows keys that are added or removed while the
    // panel exists.
    if (Container)
      for (auto* row : Container->GetAllInChildren<FeatureDebugView>(true))
        stored += platform::prefs::Preferences::Get().HasKey(row->Key());
    return stored;
  }));
}

void FeaturesDebugPanelView::MakeRows() {
  auto* config = config::FeatureManager::Config();
  if (!config || !ViewPrefab || !Container) {
    engine::base::Log::Warning("Features panel: no feature configuration or row template; no rows");
    return;
  }
  BoolFlags visit{[this](const char* name, const config::Feature<bool>& flag) {
    auto& copy = ViewPrefab->Clone(Container.Get());
    copy.name = std::string("Feature") + name;
    // Set explicitly, so that a row shows even if its template is kept inactive.
    copy.SetActive(true);
    if (auto* row = copy.Get<FeatureDebugView>()) row->Init(flag, name);
    ++rows_;
  }};
  config->Describe(visit);
}

void FeaturesDebugPanelView::Update(float) {
  if (Shown()) return;
  auto& input = engine::input::Input::Get();
  if (HoldReached(input.Held(), input.Position(), input.ScreenSize(), engine::time::Frame().time))
    ShowPanel();
}

bool FeaturesDebugPanelView::HoldReached(bool held, glm::vec2 pointer, glm::vec2 screen, double now) {
  // Pointer y runs down from the top, so it is flipped first: on a 1000 by 2000 screen the corner
  // is x >= 800 and y <= 400.
  const bool inCorner =
      pointer.x >= kCornerFraction * screen.x && screen.y - pointer.y >= kCornerFraction * screen.y;
  // Any frame without a press in the corner moves the start to now, so sliding out and back begins
  // the wait again.
  if (!held || !inCorner) {
    time_ = now;
    return false;
  }
  return now - time_ >= ShowDelay;
}

void FeaturesDebugPanelView::ShowPanel() {
  if (Panel) Panel->SetActive(true);
}

void FeaturesDebugPanelView::HidePanel() {
  if (Panel) Panel->SetActive(false);
}

bool FeaturesDebugPanelView::Shown() const { return Panel && Panel->activeSelf(); }

}  // namespace core::debug
