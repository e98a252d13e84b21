#include "meta/upgrades/UpgradeService.h"

#include "core/config/FeatureManager.h"
#include "core/save/SaveGame.h"

namespace meta::upgrades {

UpgradeConfig UpgradeService::ConfigFromFeatures() {
  static const core::config::FeatureConfiguration fallback;
  const auto* config = core::config::FeatureManager::Config();
  const auto& f = config ? *config : fallback;
  return {.grid = {.inkPrices = f.InkPrices,
                   .priceBase = f.UpgradesPriceBase,
                   .priceDelta = f.UpgradesPriceDelta},
          .inkStart = f.InkStart,
          .inkStep = f.InkStep};
}

void UpgradeService::Awake() {
  if (!inst) inst = engine::scene::Ref<UpgradeService>(this);
}

void UpgradeService::OnDestroy() {
  if (inst.Get() == this) inst.Reset();
}

void UpgradeService::Init() {
  if (record && !manager) manager.emplace(record->upgrades, ConfigFromFeatures());
}

}  // namespace meta::upgrades
