#pragma once
#include <map>
#include <optional>

#include "core/controller/RoundHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "progression/quests/QuestManager.h"

namespace core::controller {
class GameController;
}

namespace progression::quests {

// The scene's quests: the rules of QuestManager over the player's record, joined to the round. Progress
// reported during a fight (state play or later) is deferred and replayed on the next drawing screen;
// progress in the menus shows at once. Nothing counts while the quest tab is locked. Rebuilt with the
// scene; the record outlives it.
class QuestService : public engine::scene::Comp<QuestService>, public core::controller::QuestHooks {
 public:
  QuestService() = default;
  QuestService(const QuestService&) = delete;
  static inline engine::scene::Ref<QuestService> inst;

  // Binds to the controller's quest hook, reads the catalogue (a bad one leaves quests off, with its
  // error logged) and builds the quests once the controller's record is loaded.
  void Connect(core::controller::GameController& gc);

  void UpdateQuest(QuestKind type, float amount, bool reset = false) override;
  float TargetValue(QuestKind type) const override;  // 0 unless the quest is active

  // Pays a completed quest through the coin setter and saves; the coins paid, 0 when not claimable.
  int Claim(QuestKind type);
  // Replaces a claimed quest by another and saves; false when already replaced.
  bool FinishCooldown(QuestKind type);
  void FinishDueCooldowns();

  bool Ready() const { return manager_.has_value(); }
  // The SDK has finished starting since the quests were built: deferred progress may be replayed.
  bool SdkReady() const { return sdkReady_; }
  bool Unlocked() const;
  QuestManager& manager() { return *manager_; }
  const QuestCatalogue& catalogue() const { return catalogue_; }
  engine::time::DateTime Now() const;

  // Progress not yet replayed, by kind (summed); kept in the record so it survives to the next round.
  const std::map<QuestKind, float>& Deferred() const { return deferred_; }
  // Takes the deferred progress for its replay; the record keeps none afterwards.
  std::map<QuestKind, float> TakeDeferred();

  // A quest changed where the player can see it: (kind, amount).
  engine::scene::Event<QuestKind, float> OnProgress;
  // The set of active quests or their state changed.
  engine::scene::Event<> OnChanged;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void StoreDeferred();
  static void RegisterWatches();
  core::controller::GameController* Controller() const;

  engine::scene::Ref<core::controller::GameController> gc_;
  QuestCatalogue catalogue_;
  std::optional<QuestManager> manager_;
  std::map<QuestKind, float> deferred_;
  bool sdkReady_ = false;
};

}  // namespace progression::quests
