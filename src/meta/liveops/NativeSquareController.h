#pragma once
#include "core/save/SingletonMB.h"
#include "engine/scene/Ref.h"

namespace meta::liveops {

// A scene object that holds a native ad: hidden when made, shown and hidden on request.
class NativeSquareController : public core::save::SingletonMB<NativeSquareController> {
 public:
  engine::scene::Ref<engine::scene::Object> nativeAd;  // the native ad's view

  static bool IsEnabled();
  void Awake() override;
  void Show();
  void Hide();
};

}  // namespace meta::liveops
