#pragma once
#include <functional>
#include <map>
#include <vector>

#include "core/save/Quest.h"
#include "engine/time/DateTime.h"
#include "progression/quests/QuestCatalogue.h"

namespace progression::quests {

using core::save::Quest;
using engine::time::DateTime;

// The quest rules over the record's quest list, without a scene: dealing, progress, claims and
// cooldowns. A record moves inactive → active → completed → claimed (cooldown running) → inactive,
// and each ended cooldown deals one other quest in its place, so the number of active quests stays.
// The catalogue and the list must outlive the manager.
class QuestManager {
 public:
  struct Env {
    std::function<bool(const std::string&)> featureOn;  // empty: every feature is on
    std::function<int(int)> pick;                       // uniform in [0, n); empty: the game's generator
  };

  QuestManager(const QuestCatalogue& catalogue, std::vector<Quest>& quests, Env env = {});

  // The first run deals the catalogue's starting quests; a later one adds new kinds inactive, replaces
  // active quests that can no longer be finished and ends the cooldowns that ran out meanwhile.
  void Init(DateTime now);

  struct Report {
    Quest* quest = nullptr;  // null: the report changed nothing
    bool completedNow = false;
  };
  // Progress of one kind; inactive and unknown kinds ignore it.
  Report UpdateQuest(QuestKind type, float amount, bool reset);

  // Pays a completed, unclaimed active quest and starts its cooldown. Returns the coins, 0 when the
  // quest cannot be claimed (so a second tap pays nothing).
  int Claim(QuestKind type, DateTime now);
  // Deals another quest in place of a claimed one, then sets it inactive. False when there is nothing
  // to finish, so a second call neither deals again nor leaves an extra quest active.
  bool FinishCooldown(QuestKind type);
  // FinishCooldown for every claimed quest whose cooldown has ended; returns their kinds.
  std::vector<QuestKind> FinishDueCooldowns(DateTime now);
  // Starts one random dealable quest; null when none is left.
  Quest* NextQuest();
  // Every quest inactive, then three dealt.
  void Reshuffle();

  Quest* Get(QuestKind type);
  const Quest* Get(QuestKind type) const;
  // Active quests in list order.
  std::vector<Quest*> Active();
  // Active, completed, unclaimed: the tab's badge count.
  int ReadyToClaim() const;
  // The latest cooldown end of the claimed quests still cooling; the minimum date when none.
  DateTime LatestCooldownTime(DateTime now) const;
  // In the catalogue, below its maximum level and with its feature on.
  bool Dealable(const Quest& quest) const;

  // Record rules.
  static void Start(Quest& quest);
  // Returns whether the quest completed with this report.
  static bool Advance(Quest& quest, float amount, bool reset);
  // Seconds of the cooldown a claim at the quest's current level starts.
  static float CooldownSeconds(const Quest& quest);
  static bool CoolingDown(const Quest& quest, DateTime now);

 private:
  bool FeatureOn(const std::string& name) const;
  int Pick(int n) const;

  const QuestCatalogue& catalogue_;
  std::vector<Quest>& quests_;
  Env env_;
};

}  // namespace progression::quests
