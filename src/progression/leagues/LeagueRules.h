#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace progression::leagues {

struct LeagueTable;

// FNV-1a over the bytes: the same text gives the same hash on every run and every build.
uint32_t StableHash(std::string_view text);
// One draw in [min, max) from a generator seeded by the text's hash. Every draw for one text scales the
// same first sample, so R(0, 100) and R(0, 66) of a name move together.
int GetSemiRandomInt(std::string_view seed, int min, int max);

constexpr int kFlagCount = 66;  // flag indices 0..65; 0 is no flag
struct FlagFace {
  int flag = 0;
  int face = 0;  // index among the characters
};
// A bot's flag and face, drawn from its name alone.
FlagFace GetFlagFaceByName(std::string_view name, bool firstLeague, int characterCount);

// The part of a league's time gone at `at`, in [0, 1].
float LeagueCompleteRate(engine::time::DateTime start, int daysLong, engine::time::DateTime at);
// A bot's score: its row's speed times the target times the curve its name picks, at `rate`.
int GenerateScore(const LeagueTable& table, int rowIndex, int playersAmount, std::string_view name,
                  int targetScore, float rate);

// "3 days" (days rounded up), "3:04:05", "59:05"; the empty text for a negative span.
std::string FormatTime(double seconds);

// 1 promotion, -1 demotion, 0 stay, by the 0-based place.
int Direction(int pos, int promotePos, int demotePos);
// The promotion reward by the 0-based place and the win reward d: 5d, 4d, 3d, then 2d.
int PromotionReward(int pos, int winReward);
// The next league's target: its base plus half (toward zero) of how far the player's score passed the
// base of the league below it.
int CorrectedTarget(int baseNew, int basePrevious, int playerScore);

// The testers' time skip typed as whole hours ("24", " -3 "): the seconds to add to a league clock that is
// `skipped` seconds ahead already. None, with `error` set, for anything else or a sum past 32 bits.
std::optional<int> SkipSeconds(std::string_view hoursText, int skipped, std::string* error = nullptr);

// Orders text as people do: case apart only when all else is equal.
bool NameLess(std::string_view a, std::string_view b);

}  // namespace progression::leagues
