#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace core::debug {

// Hooks for animation events: two named calls and one on every enable.
class CustomAudioCall : public engine::scene::Comp<CustomAudioCall> {
 public:
  engine::scene::Event<> onActivate;
  engine::scene::Event<> onActivate2;
  engine::scene::Event<> onEnable;

  CustomAudioCall() = default;
  CustomAudioCall(const CustomAudioCall&) : Comp() {}  // a copy starts with no listeners

  void TriggerCustomEvent() { onActivate.Raise(); }
  void TriggerCustomEvent2() { onActivate2.Raise(); }
  void OnEnable() override { onEnable.Raise(); }
};

}  // namespace core::debug
