#pragma once
#include <string>

#include "core/ui/UIManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/upgrades/UpgradeService.h"

namespace meta::upgrades {

using core::ui::LabelRef;
using core::ui::ObjectRef;
using core::ui::UIManager;
using engine::scene::Ref;

// Shows how many of ink, armour and attack the coins cover, once the garage tab is open to the player.
struct UpgradeTicker : engine::scene::Comp<UpgradeTicker> {
  Ref<UIManager> ui;
  ObjectRef ticker;
  LabelRef count;
  void Update(float) override {
    auto* service = meta::upgrades::UpgradeService::inst.Get();
    const bool open = ui && ui->host && ui->host->Ready() && service && service->manager &&
                      ui->tabs.size() > 1 && ui->tabs[1] && !ui->tabs[1]->isLocked;
    const int n = open ? service->manager->AffordableCount(ui->host->Coins()) : 0;
    if (ticker && ticker->activeSelf() != (n > 0)) ticker->SetActive(n > 0);
    if (count && n > 0) count->text = std::to_string(n);
  }
};

}  // namespace meta::upgrades
