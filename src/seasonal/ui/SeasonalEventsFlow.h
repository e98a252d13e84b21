/*
 * Declares the controller that opens the seasonal pop-ups, by itself or at a caller's request.
 * Both ways share the presenter given to Initialise and the references to the intro, board and
 * offer instances. Automatic requests are additionally remembered between calls, so a request and
 * the opening it leads to can be separate steps. The path constants tie this class to the
 * templates registered under the same strings.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "seasonal/core/SeasonalEventServices.h"
#include "seasonal/ui/Bindings.h"

namespace seasonal::core {
class SeasonalEventService;
// A scoped enum has int as its underlying type unless told otherwise, so this bare declaration is
// enough to pass the trigger by value below.
enum class SeasonalOfferPopupTrigger;
}  // namespace seasonal::core

namespace seasonal::ui {

class SeasonalEntryButtonView;

// Decides when the seasonal pop-ups open by themselves and opens them on request: collects automatic
// requests, lets the session settle, waits for a free home screen and opens at most one, by a fixed
// priority. Lives on the game's persistent installer object; Initialise is called once.
class SeasonalEventsFlow : public engine::scene::Comp<SeasonalEventsFlow> {
 public:
  // Only None has an explicit number; the rest count up from JoinPrompt = 1 to GrandPrizeClaim =
  // 6, so inserting an entry renumbers those after it.
  enum class AutoPopup {
    None = 0,
    JoinPrompt,
    BundleOffer,
    MissedOffer,
    GoalOffer,
    Welcome,
    GrandPrizeClaim
  };
  static constexpr float OfferRecheckSeconds = 0.5f;
  static constexpr float AutoPopupBlockedReportSeconds = 15;
  // These strings are the exact keys of the template registry; a lookup with any other spelling
  // yields no template.
  static constexpr const char* IntroPath = "SeasonalEvents/Popup_SeasonalIntro";
  static constexpr const char* BoardPath = "SeasonalEvents/Popup_SeasonalStreak";
  static constexpr const char* OfferPath = "SeasonalEvents/Popup_SeasonalOffer";

  // Declaring the copy constructor below suppresses the implicit default one, so it has to be
  // asked for.
  SeasonalEventsFlow() = default;
  SeasonalEventsFlow(const SeasonalEventsFlow&) = delete;

  // Static, hence shared by all instances and not cleared when a component is destroyed.
  static inline engine::scene::Event<std::string> AutoPopupShown;
  static inline std::string LastAutoPopup;
  static std::string_view NameOf(AutoPopup kind);

  void Initialise(std::shared_ptr<core::IPopupPresenter> popups);
  void RequestAutoPopup(AutoPopup candidate);
  void SimulateAppOpen();
  bool ShowIntro();
  bool ShowBoard();
  bool ShowOffer();
  void OpenFromEntryButton();
  void BindEntryButton(SeasonalEntryButtonView* view);
  void OnDestroy() override;

  static bool IsHomeScreenVisible(core::IPopupPresenter* popups);
  static bool CanOpenAutoPopup(core::IPopupPresenter* popups);
  static bool IsBlockedByPopup(core::IPopupPresenter* popups);

  engine::scene::Ref<engine::scene::Object> Intro() const { return intro_; }
  engine::scene::Ref<engine::scene::Object> Board() const { return board_; }
  engine::scene::Ref<engine::scene::Object> Offer() const { return offer_; }

 private:
  void RequestSessionStart();
  engine::scene::Routine ShowPendingAutoPopup();
  bool TryShowAutoPopup(AutoPopup candidate, core::SeasonalEventService& service);
  bool TryShowJoinPrompt(core::SeasonalEventService& service);
  bool ShowAutoOffer(core::SeasonalEventService& service, core::SeasonalOfferPopupTrigger trigger);
  std::optional<core::PopupTemplate> LoadTemplate(const char* path, const char* what, const char* error);
  void Hide(engine::scene::Ref<engine::scene::Object> instance);
  void ReportBlockedAutoPopup(float waited);

  std::shared_ptr<core::IPopupPresenter> popups_;
  engine::scene::Ref<engine::scene::Object> intro_, board_, offer_;
  uint32_t pendingAutoPopups_ = 0;
  uint64_t autoPopupPump_ = 0;
  bool autoPopupShownThisSession_ = false;
  Bindings bindings_;
};

}  // namespace seasonal::ui
