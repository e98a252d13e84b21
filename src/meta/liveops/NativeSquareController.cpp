/*
 * Switches the native ad's object on and off; without one, both calls do nothing.
 */
#include "meta/liveops/NativeSquareController.h"

#include "core/controller/Flags.h"

namespace meta::liveops {

// Reports the flag only; Show and Hide do not consult it.
bool NativeSquareController::IsEnabled() { return core::controller::Flags().NativeSquare; }

void NativeSquareController::Awake() { Hide(); }

void NativeSquareController::Show() {
  if (nativeAd) nativeAd->SetActive(true);
}

void NativeSquareController::Hide() {
  if (nativeAd) nativeAd->SetActive(false);
}

}  // namespace meta::liveops
