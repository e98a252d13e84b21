#pragma once
#include <string_view>

namespace platform::prefs {
class Preferences;
}
namespace core::save {
struct SaveGame;
}

namespace meta::offerwall {

// The feature's switches from the remote configuration.
struct AlmediaFlags {
  bool enabled = false;
  int buttonShowMinLevel = 0;  // wins
  int windowShowMinLevel = 0;  // games played
  int windowShowEveryXGames = 0;
};

// The reward and the window's patience, from assets/offerwall/offerwall.json.
struct AlmediaRewardDef {
  int rewardHatIndex = 86;  // shop index of the hat; a missing hat pays the coins alone
  int rewardCoins = 5000;
  int maxWindowDismissals = 3;
};

// What the automatic window and the entry button are decided from.
struct AlmediaFacts {
  bool consent = false;  // ads consent, or no enforcement of analytics consent
  int gamesPlayed = 0;
  int gamesWin = 0;
  bool claimed = false;
  bool awaiting = false;  // the link was opened and the player has not come back yet
};

// The partner's offer over the preference store and the save record, without a scene: when the
// window and button show, which return link pays, and that the reward and its revenue come once.
class AlmediaOffer {
 public:
  static constexpr const char* kDismissCountKey = "almedia_window_dismiss_count";
  // Set once the account-link page was opened, in this run or an earlier one: only then can a
  // return link be real.
  static constexpr const char* kLinkOpenedKey = "almedia_link_opened";
  // Set once the partner's return was reported as revenue.
  static constexpr const char* kRevenueReportedKey = "almedia_revenue_reported";
  static constexpr const char* kClaimedFlag = "almedia_reward_claimed";  // in the record's flags

  AlmediaOffer(platform::prefs::Preferences& store, AlmediaFlags flags, AlmediaRewardDef def)
      : store_(store), flags_(flags), def_(def) {}

  const AlmediaFlags& flags() const { return flags_; }
  const AlmediaRewardDef& def() const { return def_; }

  bool ShouldShowButton(const AlmediaFacts& facts) const;
  // A claimed reward, or one whose link is awaited, is never offered, whatever the interval.
  bool ShouldShowWindow(const AlmediaFacts& facts) const;

  int Dismissals() const;
  void CountDismissal();  // flushed at once
  void RememberLinkOpened();
  bool LinkOpenedBefore() const;

  // The partner's return: our scheme with a query pair "fc-link=true" or "reward=true", with the
  // feature on and the link opened before, and the reward not yet claimed.
  bool AcceptsReturn(std::string_view url, bool claimed) const;
  // True the first time ever; the report is then remembered.
  bool TakeRevenueReport();

  static bool IsClaimed(const core::save::SaveGame& record);
  static void MarkClaimed(core::save::SaveGame& record);

 private:
  platform::prefs::Preferences& store_;
  AlmediaFlags flags_;
  AlmediaRewardDef def_;
};

}  // namespace meta::offerwall
