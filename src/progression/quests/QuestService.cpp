/*
 * Joins the quest rules to the player's record, the coins and the screens. Connect loads the
 * catalogue and waits for the player's data, then Init builds the manager that the other calls
 * depend on; until then they return early. Progress goes to the manager at once, and only its
 * display is deferred while a round is played. Claims and cooldown changes save first and raise
 * OnChanged last, so listeners read the stored state.
 */
#include "progression/quests/QuestService.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/config/FeatureManager.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"

namespace progression::quests {

using core::controller::GameController;
using core::controller::States;
using engine::base::Log;

void QuestService::Awake() {
  // The first live service keeps the slot, and OnDestroy clears it only for its holder, so a
  // service that did not get the slot cannot unset it.
  if (!inst) inst = this;
  RegisterWatches();
}

// Once per run: the read-outs follow whichever service is live.
void QuestService::RegisterWatches() {
  using engine::base::Watch;
  static auto& watches = *new std::vector<Watch::Handle>;  // kept past static destruction
  // A filled list means an earlier service has registered the read-outs, so each name is added
  // once.
  if (!watches.empty()) return;
  // Looks the service up at every read instead of capturing it, since the read-outs outlive any
  // one service. Null covers both no service and one whose quests are not built.
  auto live = []() -> QuestManager* {
    QuestService* s = inst.Get();
    return s && s->Ready() ? &s->manager() : nullptr;
  };
  watches.push_back(Watch::Number(
      "quests.active", [live] { return live() ? static_cast<double>(live()->Active().size()) : 0.0; }));
  watches.push_back(Watch::Number("quests.ready", [live] { return live() ? live()->ReadyToClaim() : 0.0; }));
  // The claims so far, over every kind: each claim raises its quest's level by one.
  watches.push_back(Watch::Number("quests.claims", [] {
    double sum = 0;
    if (QuestService* s = inst.Get(); s && s->Ready())
      for (const auto& def : s->catalogue().defs)
        if (const Quest* q = s->manager().Get(def.type)) sum += q->level;
    return sum;
  }));
  watches.push_back(Watch::Text("quests.shown", [live] {
    std::string names;
    if (QuestManager* m = live())
      for (const Quest* q : m->Active())
        names += std::string(names.empty() ? "" : ",") + boost::describe::enum_to_string(q->type, "unknown");
    return names;
  }));
}

void QuestService::OnDestroy() {
  if (inst.Get() == this) inst = nullptr;
}

void QuestService::Connect(GameController& gc) {
  gc_ = engine::scene::Ref<GameController>(gc);
  gc.hooks.quests.Bind(*this);
  try {
    catalogue_ = QuestCatalogue::Load();
  } catch (const engine::assets::AssetError& e) {
    // Returning here skips the Listen below, so Init does not run, manager_ stays empty and
    // Ready() stays false.
    Log::Error("Quests are off: {}", e.what());
    return;
  }
  Listen(gc.OnDataLoaded, [this] { Init(); });
}

GameController* QuestService::Controller() const { return gc_ ? gc_.Get() : nullptr; }

engine::time::DateTime QuestService::Now() const { return engine::time::Clock::Now(); }

void QuestService::Init() {
  GameController* gc = Controller();
  if (!gc) return;
  core::save::SaveGame& record = gc->data();
  QuestManager::Env env;
  env.featureOn = [](const std::string& name) {
    const auto* config = core::config::FeatureManager::Config();
    // With no configuration at hand, each feature counts as enabled.
    return !config || config->GetFeatureIsEnabled(name);
  };
  manager_.emplace(catalogue_, record.quests, std::move(env));
  manager_->Init(Now());
  // Progress of a quest claimed since it was made has nothing left to show.
  for (const auto& [type, amount] : record.updatedQuests.ToDictionary())
    if (const Quest* q = manager_->Get(type); q && !q->isClaimed) deferred_[type] = amount;
  // Writes the filtered set back, so entries dropped above leave the record too.
  StoreDeferred();
}

bool QuestService::Unlocked() const {
  const GameController* gc = Controller();
  // The threshold itself unlocks the tab: at a level of 3, two wins keep it locked and the third
  // opens it.
  return gc && gc->dataLoaded() && gc->data().gamesWin >= core::controller::Flags().unlockQuestTabAtLevelX;
}

void QuestService::UpdateQuest(QuestKind type, float amount, bool reset) {
  GameController* gc = Controller();
  if (!manager_ || !gc || !Unlocked()) return;
  // The manager counts the progress in either state; the branches below only decide whether the
  // player sees it now or later.
  const auto report = manager_->UpdateQuest(type, amount, reset);
  if (!report.quest) return;
  if (gc->State() < States::play) {
    if (!report.quest->isClaimed) OnProgress.Raise(type, amount);
    if (report.completedNow) OnChanged.Raise();
    return;
  }
  if (amount == 0) return;  // a reset leaves nothing to replay
  // Amounts of one kind add up, so reports of 2 and 3 in a fight replay as a single step of 5.
  deferred_[type] += amount;
  StoreDeferred();
}

float QuestService::TargetValue(QuestKind type) const {
  const Quest* q = manager_ ? manager_->Get(type) : nullptr;
  return q && q->isActive ? q->targetValue : 0;
}

int QuestService::Claim(QuestKind type) {
  GameController* gc = Controller();
  if (!manager_ || !gc) return 0;
  const int reward = manager_->Claim(type, Now());
  // Stops before the coins, the save, the analytics and the event, so a refused claim has no side
  // effects here.
  if (reward <= 0) return 0;
  gc->GiveCoins(reward);
  // One save after the payment stores the claim and its coins together.
  gc->Save();
  core::services::AnalyticsController::Instance().QuestClaim(boost::describe::enum_to_string(type, "unknown"),
                                                             reward);
  OnChanged.Raise();
  return reward;
}

bool QuestService::FinishCooldown(QuestKind type) {
  GameController* gc = Controller();
  if (!manager_ || !gc || !manager_->FinishCooldown(type)) return false;
  gc->Save();
  OnChanged.Raise();
  return true;
}

void QuestService::FinishDueCooldowns() {
  GameController* gc = Controller();
  if (!manager_ || !gc) return;
  // With nothing due there is no save and no event, so screens can call this on every opening.
  if (manager_->FinishDueCooldowns(Now()).empty()) return;
  gc->Save();
  OnChanged.Raise();
}

std::map<QuestKind, float> QuestService::TakeDeferred() {
  std::map<QuestKind, float> out;
  // The swap empties deferred_ before StoreDeferred copies it to the record. The returned map is
  // then the only holder of the progress, and the caller must replay it or lose it.
  out.swap(deferred_);
  StoreDeferred();
  return out;
}

void QuestService::StoreDeferred() {
  if (GameController* gc = Controller(); gc && gc->loadedData())
    gc->data().updatedQuests.FromDictionary(deferred_);
}

}  // namespace progression::quests
