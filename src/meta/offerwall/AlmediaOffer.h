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
  // When the account-link page was last opened (Unix seconds, UTC), in this run or an earlier one: a
  // return link is taken only within kReturnWindowSeconds of it, and the claim uses it up.
  static constexpr const char* kLinkOpenedKey = "almedia_link_opened_at";
  static constexpr double kReturnWindowSeconds = 24 * 3600;
  // Set once the partner's return was reported as revenue.
  static constexpr const char* kRevenueReportedKey = "almedia_revenue_reported";
  static constexpr const char* kClaimedFlag = "almedia_reward_claimed";  // in the record's flags
  // Where the partner's return link points: "inkcart://fc?...".
  static constexpr const char* kReturnHost = "fc";

  AlmediaOffer(platform::prefs::Preferences& store, AlmediaFlags flags, AlmediaRewardDef def)
      : store_(store), flags_(flags), def_(def) {}

  const AlmediaFlags& flags() const { return flags_; }
  const AlmediaRewardDef& def() const { return def_; }

  bool ShouldShowButton(const AlmediaFacts& facts) const;
  // A claimed reward, or one whose link is awaited, is never offered, whatever the interval.
  bool ShouldShowWindow(const AlmediaFacts& facts) const;

  int Dismissals() const;
  void CountDismissal();  // flushed at once
  // `now`: Unix seconds, UTC. Flushed at once, before the page opens.
  void RememberLinkOpened(double now);
  void ForgetLinkOpened();
  bool LinkOpenedBefore() const;

  // The partner's return: our scheme and the return host with a whole query pair "fc-link=true" or
  // "reward=true", with the feature on, the reward not yet claimed, and the account-link page opened
  // at most kReturnWindowSeconds before `now`. The partner's return carries nothing of the address it
  // was sent, so nothing more of the request can be required of it.
  bool AcceptsReturn(std::string_view url, bool claimed, double now) const;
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
