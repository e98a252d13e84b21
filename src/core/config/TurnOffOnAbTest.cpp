/*
 * Deactivates the component's object at start when the cart customizer flag is off.
 */
#include "core/config/TurnOffOnAbTest.h"

#include "core/config/FeatureManager.h"
#include "engine/scene/Object.h"

namespace core::config {

void TurnOffOnAbTest::Start() {
  // The flag is read this once, so items fetched later neither hide the object nor bring it back.
  // Flags() works without a registered holder.
  if (!FeatureManager::Flags().CartCustomizerEnabled) object().SetActive(false);
}

}  // namespace core::config
