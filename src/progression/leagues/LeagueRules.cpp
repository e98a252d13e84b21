/*
 * Pure arithmetic behind a league: bots' looks and scores, time left, places, rewards and targets.
 * Nothing is stored for a bot; its name is hashed, the hash seeds one draw, and that draw picks
 * flag, face and score curve, so recomputing gives the same bot. Changing the hash, a draw's
 * bounds or the flag list therefore changes existing bots.
 */
#include "progression/leagues/LeagueRules.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/ui/Localization.h"
#include "progression/leagues/LeagueTable.h"

namespace progression::leagues {

uint32_t StableHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash between platforms.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

int GetSemiRandomInt(std::string_view seed, int min, int max) {
  engine::base::Random random(StableHash(seed));
  const float s = random.Value();
  // A sample of 0.5 gives 50 for (0, 100) and 53 + floor(6.5) = 59 for (53, 66). An empty range
  // gives min.
  return min + static_cast<int>(std::floor(s * static_cast<float>(max - min)));
}

FlagFace GetFlagFaceByName(std::string_view name, bool firstLeague, int characterCount) {
  constexpr std::array<int, 7> kCommon{0, 50, 8, 17, 11, 43, 18};
  auto r = [name](int min, int max) { return GetSemiRandomInt(name, min, max); };
  FlagFace out;
  // The band and the flag inside it come from the same sample: 0.8 gives a = 80, then 53 +
  // floor(10.4) = flag 63.
  const int a = r(0, 100);
  if (a > 90)
    out.flag = 0;
  else if (a > 70)
    out.flag = r(53, kFlagCount);
  else if (a > 30)
    out.flag = r(0, kFlagCount);
  else
    out.flag = kCommon[static_cast<size_t>(r(0, static_cast<int>(kCommon.size())))];
  const int n = std::max(characterCount, 1);
  // In the first league a face other than 0 needs a draw below 20: with 10 characters, sample 0.15
  // gives face 1 and sample 0.5 gives face 0.
  out.face = !firstLeague || r(0, 100) < 20 ? r(0, n) : 0;
  return out;
}

float LeagueCompleteRate(engine::time::DateTime start, int daysLong, engine::time::DateTime at) {
  // At least one day, so the division below never meets zero. 36 hours into 3 days is 0.5.
  const double length = std::max(daysLong, 1) * 86400.0;
  return std::clamp(static_cast<float>(at.SecondsSince(start) / length), 0.0f, 1.0f);
}

int GenerateScore(const LeagueTable& table, int rowIndex, int playersAmount, std::string_view name,
                  int targetScore, float rate) {
  // Without curves there is nothing to index below, so this return has to come first.
  if (table.scoreDistributions.empty()) return 0;
  const float speed = table.playersSpeedDistribution.Evaluate(static_cast<float>(rowIndex + 1) /
                                                              static_cast<float>(std::max(playersAmount, 1)));
  const int k = GetSemiRandomInt(name, 0, static_cast<int>(table.scoreDistributions.size()));
  const float curve = table.scoreDistributions[static_cast<size_t>(k)].Evaluate(rate);
  // The fraction is dropped: speed 1.5, target 30 and curve 0.5 make 22.5, scored as 22.
  return static_cast<int>(speed * static_cast<float>(targetScore) * curve);
}

std::string FormatTime(double seconds) {
  if (seconds < 0) return {};
  const auto total = static_cast<int64_t>(seconds);
  const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
  // From one day up, only days are shown, the started one included: 90000 seconds is 1 day 1 hour
  // and reads as 2 days.
  if (days > 0)
    return engine::ui::Localization::Get().Text("common.days", {{"days", std::to_string(days + 1)}});
  if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
  return fmt::format("{:02}:{:02}", minutes, secs);
}

int Direction(int pos, int promotePos, int demotePos) {
  // With promotePos 3 and demotePos 8, places 0 to 2 go up, 3 to 7 stay and 8 onward go down.
  if (pos < promotePos) return 1;
  if (pos >= demotePos) return -1;
  return 0;
}

int PromotionReward(int pos, int winReward) { return pos < 3 ? winReward * (5 - pos) : 2 * winReward; }

int CorrectedTarget(int baseNew, int basePrevious, int playerScore) {
  // With bases 30 and 50, a score of 45 gives 50 + 7 = 57, and a score of 25 gives 50 - 2 = 48.
  return baseNew + (playerScore - basePrevious) / 2;
}

std::optional<int> SkipSeconds(std::string_view hoursText, int skipped, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<int> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!hoursText.empty() && space(hoursText.front())) hoursText.remove_prefix(1);
  while (!hoursText.empty() && space(hoursText.back())) hoursText.remove_suffix(1);
  // std::from_chars takes no leading plus, so one is stepped over here; "+-5" would then parse as
  // -5, hence the signs check.
  const char* first = hoursText.data() + (!hoursText.empty() && hoursText[0] == '+');
  const char* last = hoursText.data() + hoursText.size();
  int64_t hours = 0;
  const auto [end, ec] = std::from_chars(first, last, hours);
  const bool signs = first != hoursText.data() && first != last && *first == '-';  // "+-5"
  // A number too long for 64 bits passes this test on purpose of its digits being valid, and gets
  // the range message below instead.
  if (signs || first == last || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
    return fail("Not whole hours");
  // 596523 hours. Bounding the hours before multiplying keeps the product within an int.
  constexpr int64_t kMaxHours = INT32_MAX / 3600;
  const bool inRange = ec == std::errc() && hours >= -kMaxHours && hours <= kMaxHours;
  const int64_t sum = inRange ? static_cast<int64_t>(skipped) + hours * 3600 : 0;
  if (!inRange || sum > INT32_MAX || sum < INT32_MIN)
    return fail(fmt::format("At most {} hours either way", kMaxHours));
  // Returns the step alone; the caller's earlier skip only served the range check.
  return static_cast<int>(hours * 3600);
}

bool NameLess(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [&](char x, char y) { return lower(x) < lower(y); });
  // The reverse comparison tells "equal but for case" from "greater". Without it "Bob" would sort
  // before "anna" by its bytes; with it, bytes decide only pairs such as "Anna" and "anna".
  const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                    [&](char x, char y) { return lower(x) < lower(y); });
  return less || (!greater && a < b);
}

}  // namespace progression::leagues
