#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "seasonal/ui/Bindings.h"
#include "seasonal/ui/SeasonalEventTheme.h"

namespace seasonal::ui {

class GrandPrizeRevealView;
class StreakDayRowView;

// The streak board: a header, one row per streak day, the grand-prize chest, a button that recovers a
// lost streak by video, and a panel in place of the rows once the streak cannot be finished. Reads the
// running service and writes only through its operations.
class SeasonalStreakBoardView : public engine::scene::Comp<SeasonalStreakBoardView> {
 public:
  engine::scene::Ref<engine::ui::Label> titleLabel, subtitleLabel, instructionLabel;
  engine::scene::Ref<StreakDayRowView> rowTemplate;  // copied for every day; kept inactive
  engine::scene::Ref<engine::scene::Object> rowsContainer;
  engine::scene::Ref<engine::ui::ScrollView> rowsScroll;
  engine::scene::Ref<engine::ui::Button> recoverButton;
  int visibleRows = 3;
  float peekFraction = 0.3f;
  float rowSpacing = 0;                // design units between rows
  float chestOffsetBesideRecover = 0;  // design units the chest moves aside while the button reaches it
  engine::scene::Ref<engine::ui::Button> closeButton, chestButton;
  engine::scene::Ref<engine::anim::Animator> chestAnimator;  // optional; else chestImage shows the chest
  std::string chestOpenParameter = "IsOpen";
  engine::scene::Ref<engine::ui::Image> chestImage;
  std::string chestClosedSprite, chestOpenSprite;
  engine::scene::Ref<engine::ui::Label> footerLabel, timeLeftLabel;
  engine::scene::Ref<engine::scene::Object> activeGroup, timeOutGroup;
  engine::scene::Ref<GrandPrizeRevealView> grandPrizeReveal;
  std::vector<std::shared_ptr<const SeasonalEventTheme>> themes;
  engine::scene::Event<> onClose, onGrandPrizeClaimed;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float) override;
  void RefreshView();
  void OnChestClicked();
  void OnContinueStreakClicked();
  void OnCloseClicked();
  const std::vector<engine::scene::Ref<StreakDayRowView>>& Rows() const { return rows_; }
  // The row height for a viewport of height h with `count` rows (design units).
  static float RowHeight(float h, float spacing, int visibleRows, float peekFraction, int count);

  template <class V>
  void Describe(V& v) {
    v("titleLabel", titleLabel);
    v("subtitleLabel", subtitleLabel);
    v("instructionLabel", instructionLabel);
    v("rowTemplate", rowTemplate);
    v("rowsContainer", rowsContainer);
    v("rowsScroll", rowsScroll);
    v("recoverButton", recoverButton);
    v("closeButton", closeButton);
    v("chestButton", chestButton);
    v("chestAnimator", chestAnimator);
    v("chestImage", chestImage);
    v("footerLabel", footerLabel);
    v("timeLeftLabel", timeLeftLabel);
    v("activeGroup", activeGroup);
    v("timeOutGroup", timeOutGroup);
    v("grandPrizeReveal", grandPrizeReveal);
  }

 private:
  bool RevealShowing() const;
  void RefreshHeader();
  void RefreshRows();
  void MakeRows(int count);
  void RefreshChest();
  void SetChestAnimator(bool open);
  void LayOut();
  void CentreOnToday();
  void PlaceRecoverButton();
  void ReportClosing();
  void ReportRecoveryOffer();
  void OnRevealClaimed();
  void OnRevealFinished();
  Bindings bindings_, revealBindings_;
  std::vector<engine::scene::Ref<StreakDayRowView>> rows_;
  engine::scene::Ref<StreakDayRowView> missedRow_;
  std::shared_ptr<const SeasonalEventTheme> activeTheme_;
  double openedAt_ = 0;
  bool interacted_ = false, openedBefore_ = false, recoveryOfferTracked_ = false,
       notEnoughTimeTracked_ = false;
};

}  // namespace seasonal::ui
