/*
 * Takes one snapshot of the registered feature configuration for the level choice. The result is a
 * plain copy, so a configuration that changes afterwards doesn't alter settings already handed
 * out.
 */
#include "battle/match/LevelSettings.h"

#include "core/config/FeatureManager.h"

namespace battle::match {

LevelSettings LevelSettings::FromFeatures() {
  LevelSettings s;
  const core::config::FeatureConfiguration* f = core::config::FeatureManager::Config();
  // Without a configuration the member initialisers stand, which lets tests and tools run with no
  // set-up. gamesToBoss is not copied below, so it keeps its initial 10 in either case.
  if (!f) return s;
  s.setsEnabled = f->SetsEnabled;
  s.setsLength = f->SetsLength;
  s.startingPairsSet = f->startingPairsSet;
  s.blueprintsSet = f->blueprintsSet;
  s.arenaSet = f->arenaSet;
  s.overrideProbability = f->overrideProbability;
  s.matchFirstLevelsTargetWinrate = f->matchFirstLevelsTargetWinrate;
  s.matchSpread = f->matchSpread;
  s.matchTargetWinRate = f->matchTargetWinRate;
  s.matchBasedOnLastXFights = f->matchBasedOnLastXFights;
  s.revancheEnabled = f->RevancheEnabled;
  s.bossFight = f->BossFight;
  s.extraBlueprintsProbability = f->extraBlueprintsProbability;
  s.matchEnabled = f->matchEnabled;
  s.hardEnemiesEnabled = f->HardEnemiesEnabled;
  s.hardEnemiesStartFromXWins = f->HardEnemiesStartFromXWins;
  s.hardEnemiesEveryXLevel = f->HardEnemiesEveryXLevel;
  return s;
}

}  // namespace battle::match
