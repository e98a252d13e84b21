#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveGame.h"

namespace meta::offers {

struct StarterPackConfig {
  bool enabled = false;
  bool bannerEnabled = false;
  int bannerFirstSession = 2;
  int buttonFirstSession = 2;
  int offerButtonShowDelay = 0;  // seconds
  int duration = 3600;           // seconds a showing lasts
  int stopShowAfterXPeriods = 3;
  std::vector<int> reward1{10, 20, 30};  // skipits per period
  std::vector<int> reward2{10, 20, 30};  // coins per period
  std::vector<std::string> promoString{"Best seller!", "+100% more!", "+200% more!"};

  static StarterPackConfig FromFeatures();
};

// What one period of the pack holds.
struct StarterPeriod {
  int index = 0;
  int skipits = 0;
  int coins = 0;
};

// The starter pack over the player's record: which period is offered, when it shows, and the one
// purchase. `starterState` is 1 in a new record, raised by each showing and 0 once bought.
class StarterPack {
 public:
  static constexpr const char* kTimerKey = "starterPackLastShownTimer";

  StarterPack(core::save::SaveGame& record, StarterPackConfig config);

  const StarterPackConfig& config() const { return config_; }
  // Not bought yet and switched on.
  bool Offered() const;
  // The menu's offer button may show in this session.
  bool ButtonAllowed() const;
  // The start-up check: true when the pack shows now; a showing raises the state and stamps the time.
  bool Init(engine::time::DateTime now);
  // The period a showing offers: -1 when the reward lists are empty.
  int ShowIndex() const;
  // The period's contents; a list too short for the index pays 0 of its kind.
  StarterPeriod Period(int index) const;
  StarterPeriod Shown() const { return Period(index_ < 0 ? 0 : index_); }
  // The promo line's text key for a period: its entry, else the first, else "starter.bestseller". An entry
  // the tables lack is shown as it stands.
  std::string PromoKey(int index) const;
  // Seconds left of the current showing; none when the pack never showed.
  std::optional<double> Remaining(engine::time::DateTime now) const;
  // Past its last period the pack shows no more and counts nothing down; it can still be bought.
  bool PeriodsOver() const { return record_->starterState > config_.stopShowAfterXPeriods; }
  // The countdown shows while periods are left and time remains.
  bool CountdownRunning(engine::time::DateTime now) const;
  // The grant: marks the pack bought and returns what it pays, once; none when already bought.
  std::optional<StarterPeriod> Purchase();

 private:
  bool Show();
  core::save::SaveGame* record_;
  StarterPackConfig config_;
  int index_ = -1;  // the period shown in this scene
};

}  // namespace meta::offers
