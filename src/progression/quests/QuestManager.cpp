/*
 * Applies the quest rules directly to the saved list, so every change is made in the records
 * themselves. Kinds act as keys, and a replacement is dealt while the old quest is still active,
 * which keeps that quest out of the draw. Target and reward are fixed when a quest starts; a claim
 * raises the level, which counts from the next start. Only Init adds records, so pointers into the
 * list hold while quests are merely dealt, advanced or claimed.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace progression::quests {

using engine::base::Log;

namespace {
const char* Name(QuestKind type) { return boost::describe::enum_to_string(type, "unknown"); }
constexpr int kReshuffleCount = 3;
}  // namespace

QuestManager::QuestManager(const QuestCatalogue& catalogue, std::vector<Quest>& quests, Env env)
    : catalogue_(catalogue), quests_(quests), env_(std::move(env)) {}

bool QuestManager::FeatureOn(const std::string& name) const {
  return name.empty() || !env_.featureOn || env_.featureOn(name);
}

int QuestManager::Pick(int n) const {
  return env_.pick ? env_.pick(n) : engine::base::Random::Game().Range(0, n);
}

void QuestManager::Init(DateTime now) {
  if (quests_.empty()) {
    Log::Info("init quests, first time");
    // All records are added before any is started, because growing the list would invalidate
    // references into it.
    for (const QuestDef& def : catalogue_.defs) quests_.push_back(QuestCatalogue::NewRecord(def));
    for (Quest& q : quests_)
      if (catalogue_.Find(q.type)->startActive && Dealable(q)) Start(q);
    // A starting quest whose feature is off gives its place to another.
    for (const QuestDef& def : catalogue_.defs)
      if (def.startActive && !Dealable(*Get(def.type))) NextQuest();
    return;
  }
  // Existing records keep their level, progress and numbers; only missing kinds are added.
  for (const QuestDef& def : catalogue_.defs)
    if (!Get(def.type)) quests_.push_back(QuestCatalogue::NewRecord(def));
  // Claimed quests are left alone: a claim may have raised the level to the maximum, yet the
  // cooldown must still run out. NextQuest changes records but not the list's size, so the loop
  // stays valid.
  for (Quest& q : quests_)
    if (q.isActive && !q.isClaimed && !Dealable(q)) {
      const QuestKind type = q.type;
      NextQuest();
      Get(type)->isActive = false;
    }
  for (QuestKind type : FinishDueCooldowns(now)) Log::Info("quest {} was cooldowned offline", Name(type));
}

QuestManager::Report QuestManager::UpdateQuest(QuestKind type, float amount, bool reset) {
  Quest* q = Get(type);
  if (!q || !q->isActive) return {};
  return {q, Advance(*q, amount, reset)};
}

int QuestManager::Claim(QuestKind type, DateTime now) {
  Quest* q = Get(type);
  if (!q || !q->isActive || !q->isCompleted || q->isClaimed) return 0;
  // Must come before the level goes up, as the cooldown belongs to the level just played: base
  // 600, mult 60 and level 2 give 720 seconds.
  q->cooldownTime = now.AddSeconds(CooldownSeconds(*q));
  q->level += 1;
  q->isClaimed = true;
  return q->reward;
}

// Does not check the time, which lets a skip end a cooldown early. If no quest can be dealt, this
// one still goes inactive and one fewer is active.
bool QuestManager::FinishCooldown(QuestKind type) {
  Quest* q = Get(type);
  if (!q || !q->isActive || !q->isClaimed) return false;
  NextQuest();  // this one is still active, so it is not dealt again at once
  Get(type)->isActive = false;
  return true;
}

std::vector<QuestKind> QuestManager::FinishDueCooldowns(DateTime now) {
  // Collects the kinds first, because finishing changes the flags being tested. With A and B due,
  // A is replaced first and may then be dealt again in place of B.
  std::vector<QuestKind> due;
  for (const Quest& q : quests_)
    if (q.isActive && q.isClaimed && !CoolingDown(q, now)) due.push_back(q.type);
  for (QuestKind type : due) FinishCooldown(type);
  return due;
}

Quest* QuestManager::NextQuest() {
  std::vector<size_t> candidates;
  for (size_t i = 0; i < quests_.size(); ++i)
    if (!quests_[i].isActive && Dealable(quests_[i])) candidates.push_back(i);
  if (candidates.empty()) {
    Log::Warning("No quest left to deal");
    return nullptr;
  }
  const int n = static_cast<int>(candidates.size());
  // The clamp keeps an out-of-range pick inside the candidates; n is at least 1 here.
  Quest& chosen = quests_[candidates[static_cast<size_t>(std::clamp(Pick(n), 0, n - 1))]];
  Start(chosen);
  return &chosen;
}

void QuestManager::Reshuffle() {
  // Also drops running cooldowns and makes the quests just active eligible again. Fewer than three
  // are dealt if fewer are dealable.
  for (Quest& q : quests_) q.isActive = false;
  for (int i = 0; i < kReshuffleCount; ++i) NextQuest();
}

Quest* QuestManager::Get(QuestKind type) {
  for (Quest& q : quests_)
    if (q.type == type) return &q;
  return nullptr;
}

// The cast is harmless because the other overload only reads the list.
const Quest* QuestManager::Get(QuestKind type) const { return const_cast<QuestManager*>(this)->Get(type); }

std::vector<Quest*> QuestManager::Active() {
  std::vector<Quest*> out;
  for (Quest& q : quests_)
    if (q.isActive) out.push_back(&q);
  return out;
}

int QuestManager::ReadyToClaim() const {
  return static_cast<int>(std::count_if(quests_.begin(), quests_.end(), [](const Quest& q) {
    return q.isActive && q.isCompleted && !q.isClaimed;
  }));
}

DateTime QuestManager::LatestCooldownTime(DateTime now) const {
  DateTime latest = DateTime::Min();
  for (const Quest& q : quests_)
    if (q.isActive && q.isClaimed && CoolingDown(q, now)) latest = std::max(latest, q.cooldownTime);
  Log::Info("GetLatestQuestCooldownTime: {}", latest.ToIso());
  return latest;
}

bool QuestManager::Dealable(const Quest& quest) const {
  const QuestDef* def = catalogue_.Find(quest.type);
  // The maximum is exclusive: with maxLvl 3, levels 0 to 2 can be played. The limit comes from the
  // record, the feature from the catalogue.
  return def && quest.level < quest.maxLvl && FeatureOn(def->feature);
}

void QuestManager::Start(Quest& q) {
  q.isActive = true;
  q.isCompleted = false;
  q.isClaimed = false;
  q.currentValue = 0;
  // With base 50, mult 10 and level 2 the reward is 70. Level 0 gives the base values.
  q.reward = q.baseReward + q.multReward * q.level;
  q.targetValue = q.baseValue + q.multValue * static_cast<float>(q.level);
  q.cooldownTime = DateTime::Min();
}

bool QuestManager::Advance(Quest& q, float amount, bool reset) {
  if (!q.isActive) return false;
  // A reset report replaces the value only until completion; afterwards it is added, so a reset to
  // 0 cannot pull a completed quest back.
  if (reset && !q.isCompleted)
    q.currentValue = amount;
  else
    q.currentValue += amount;
  // True is returned once per run: at 3 of 5, an amount of 2 completes the quest, and later
  // amounts return false.
  if (q.isCompleted || q.currentValue < q.targetValue) return false;
  q.isCompleted = true;
  Log::Info("{} is completed!", Name(q.type));
  return true;
}

float QuestManager::CooldownSeconds(const Quest& q) {
  // With base 600, mult 300 and a maximum of 3600, level 12 would give 4200 and is capped at 3600.
  return std::min(q.baseTime + q.multTime * static_cast<float>(q.level), q.maxTime);
}

// A cooldown ending exactly now is over. The minimum date set by Start never counts as cooling.
bool QuestManager::CoolingDown(const Quest& q, DateTime now) { return q.cooldownTime > now; }

}  // namespace progression::quests
