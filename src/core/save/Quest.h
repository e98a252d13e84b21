/*
 * Holds one quest as plain data: its kind, its tuning numbers, its state flags and its progress.
 * Describe passes the fields one by one to a visitor under their stored names, so the same list
 * can serve reading and writing. The cooldown has no flag of its own and is worked out from
 * cooldownTime and the time passed in.
 */
#pragma once
#include <boost/describe/enum.hpp>
#include <string>

#include "engine/time/DateTime.h"

namespace core::save {

// One quest record as the save record keeps it; the quest manager owns the list and its rules.
struct Quest {
  enum class Types {
    unknown,
    winXTimes,
    winXTimesInARow,
    destroyXsegments,
    drownkillXtimes,
    groundkillXtimes,
    spikeskillXtimes,
    defeatXbosses,
    drawXMeters,
    upgXtimes,
    upg1Xtimes,
    upg2Xtimes,
    upg3Xtimes,
    collectXcoins,
    spendXcoins,
    buyXitems,
    boostXweapons,
    dieByOwnSword,
    winLessXballs,
    drawMoreXballs,
    winNoDamageXtimes,
    winNoDamageXtimesInARow
  };
  // Has to repeat the enumerators above: a kind left out here still compiles but is unknown to
  // code that looks names up through Boost.Describe.
  BOOST_DESCRIBE_NESTED_ENUM(Types, unknown, winXTimes, winXTimesInARow, destroyXsegments, drownkillXtimes,
                             groundkillXtimes, spikeskillXtimes, defeatXbosses, drawXMeters, upgXtimes,
                             upg1Xtimes, upg2Xtimes, upg3Xtimes, collectXcoins, spendXcoins, buyXitems,
                             boostXweapons, dieByOwnSword, winLessXballs, drawMoreXballs, winNoDamageXtimes,
                             winNoDamageXtimesInARow)

  Types type = Types::unknown;
  std::string caption;
  float baseValue = 0, multValue = 0, baseTime = 0, multTime = 0, maxTime = 3600;
  int baseReward = 0, multReward = 0;
  bool isActive = false, isCompleted = false, isClaimed = false;
  int maxLvl = 999999;
  // The cooldown runs while this is later than the time asked about; at exactly this time it is
  // over.
  engine::time::DateTime cooldownTime;
  float currentValue = 0, targetValue = 0;
  int reward = 0, level = 0;

  // Written after the fields at every save (as "isOnCooldown"); never read back.
  bool IsOnCooldown(engine::time::DateTime now) const { return cooldownTime > now; }

  // The strings are the stored names. A member can be renamed freely, but a changed string no
  // longer matches records already written.
  template <class V>
  void Describe(V& v) {
    v("type", type);
    v("caption", caption);
    v("baseValue", baseValue);
    v("multValue", multValue);
    v("baseTime", baseTime);
    v("multTime", multTime);
    v("maxTime", maxTime);
    v("baseReward", baseReward);
    v("multReward", multReward);
    v("isActive", isActive);
    v("isCompleted", isCompleted);
    v("isClaimed", isClaimed);
    v("maxLvl", maxLvl);
    v("cooldownTime", cooldownTime);
    v("currentValue", currentValue);
    v("targetValue", targetValue);
    v("reward", reward);
    v("level", level);
  }
};

}  // namespace core::save
