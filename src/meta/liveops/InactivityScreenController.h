#pragma once
#include <string>

#include "core/config/RemoteConfigs.h"
#include "core/save/SingletonMB.h"
#include "engine/scene/Ref.h"
#include "meta/liveops/IdleTimer.h"

namespace meta::liveops {

// The idle screen of the game scene: after a few seconds without a touch outside a fight it shows the
// rectangle ad centred on its own object over an overlay, and only its close button takes it away.
// Whether it works at all is decided once, when the scene starts.
class InactivityScreenController : public core::save::SingletonMB<InactivityScreenController> {
 public:
  static constexpr const char* kPlacement = "Inactivity Screen MREC";
  static constexpr float kButtonDelay = 0.25f, kButtonGrow = 0.25f, kButtonShrink = 0.15f;  // seconds

  engine::scene::Ref<engine::scene::Object> root;    // the overlay, with a ui::Group
  engine::scene::Ref<engine::scene::Object> button;  // the close button

  void Start() override;
  void Update(float dt) override;
  void OnDestroySpecific() override;

  void Initialize(const core::config::InactivityScreenConfig& config);
  void Show();
  void Hide();
  static bool HasAnyInput();
  static bool IsMrecAvailable();
  void ShowMrecCentered(const std::string& placement);

  bool IsActive() const { return idle_.Active(); }
  bool IsShowing() const { return IsActive() && showing_; }
  // Showing, but hidden under the network pop-up until it goes.
  bool IsCovered() const { return covered_; }

 private:
  void SetRoot(float alpha, bool interactable, bool blocks);
  void SetButtonScale(float scale);

  IdleTimer idle_;
  bool showing_ = false;
  bool covered_ = false;  // showing under the network pop-up, and hidden for it
};

}  // namespace meta::liveops
