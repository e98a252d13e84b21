#include "meta/liveops/InactivityScreenController.h"

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AdsManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "meta/offers/OfflineGate.h"

namespace meta::liveops {

namespace {
using engine::tween::Tween;

double Now() { return engine::time::Frame().time; }

bool Fighting() {
  const auto* gc = core::controller::GameController::Inst();
  return gc && gc->State() == core::controller::States::play;
}
}  // namespace

// The scene sets the references after the component is made, so the overlay is hidden at the first frame.
void InactivityScreenController::Start() {
  if (!showing_) SetRoot(0, false, false);
  Initialize(core::config::RemoteConfigsLoader::Get<core::config::InactivityScreenConfig>());
}

void InactivityScreenController::Initialize(const core::config::InactivityScreenConfig& config) {
  const bool active = core::controller::Flags().InactivityScreen;
  idle_ = IdleTimer(active, Now(), active ? IdleTimer::AcceptedDelay(config.ShowDelay) : 0);
}

// The network pop-up stands alone: an idle screen keeps its place under it, unseen and untouchable, and
// shows again when the pop-up goes (the pop-up stops the game's clock, so this is not a fade).
void InactivityScreenController::Update(float) {
  if (idle_.Tick(Now(), Fighting(), HasAnyInput()) && IsMrecAvailable()) Show();
  const bool covered = showing_ && meta::offers::OfflineGate::Get().popupShown();
  if (covered == covered_) return;
  covered_ = covered;
  if (showing_) SetRoot(covered ? 0 : 1, !covered, !covered);
}

// The rectangle ad is the SDK's, above every scene: it must not outlive the screen that showed it.
void InactivityScreenController::OnDestroySpecific() {
  if (showing_) core::services::AdsManager::Mrec().Hide();
}

bool InactivityScreenController::HasAnyInput() {
  const auto& input = engine::input::Input::Get();
  return input.AnyKeyHeld() || input.Held() || !input.Touches().empty();
}

bool InactivityScreenController::IsMrecAvailable() {
  return core::services::AdsManager::IsMrecAdEnabled && core::services::AdsManager::Mrec().IsLoaded();
}

void InactivityScreenController::Show() {
  if (showing_) return;
  showing_ = true;
  SetRoot(1, false, true);
  ShowMrecCentered(kPlacement);
  SetButtonScale(0);
  Tween::Number(0, 1, kButtonGrow,
                [self = engine::scene::Ref(this)](float s) {
                  if (self) self->SetButtonScale(s);
                })
      .SetDelay(kButtonDelay)
      .SetEase(engine::tween::Ease::outBack)
      .SetTarget(*this)
      .OnComplete([self = engine::scene::Ref(this)] {
        if (self && self->showing_ && !self->covered_) self->SetRoot(1, true, true);
      });
}

void InactivityScreenController::Hide() {
  if (!showing_) return;
  showing_ = false;
  SetRoot(1, false, true);
  core::services::AdsManager::Mrec().Hide();
  Tween::Number(1, 0, kButtonShrink,
                [self = engine::scene::Ref(this)](float s) {
                  if (self) self->SetButtonScale(s);
                })
      .SetTarget(*this)
      .OnComplete([self = engine::scene::Ref(this)] {
        if (!self || self->showing_) return;
        self->SetButtonScale(1);
        self->SetRoot(0, false, false);
      });
}

// The SDK puts the ad's top left corner at the point (screen pixels from the top left), so the corner
// of this object's box, which the scene makes the ad's size, centres the ad on it.
void InactivityScreenController::ShowMrecCentered(const std::string& placement) {
  const auto* rect = object().Get<engine::ui::Rect>();
  const glm::vec2 at = rect ? rect->PixelBox().min : glm::vec2(0);
  core::services::AdsManager::Mrec().Show(at.x, at.y, placement);
}

void InactivityScreenController::SetRoot(float alpha, bool interactable, bool blocks) {
  auto* group = root ? root->Get<engine::ui::Group>() : nullptr;
  if (!group) return;
  group->alpha = alpha;
  group->interactable = interactable;
  group->blocksRaycasts = blocks;
}

void InactivityScreenController::SetButtonScale(float scale) {
  if (button) engine::ui::SetScale(*button, scale);
}

}  // namespace meta::liveops
