/*
 * Picks theme sprites from catalogues by role and by how many wanted tags they carry. Tags on both
 * sides pass through the same normalising, so lists written in different ways compare alike. The
 * queries build on one another: filter by role, rank by score, take the first, then compare the
 * firsts of several catalogues. Results are pointers into the entries passed in, so those must
 * outlive them and stay unmoved.
 */
#include "seasonal/ui/SeasonalAssetLibrary.h"

#include <algorithm>
#include <cctype>

namespace seasonal::ui {

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The form with both ends also compares lengths, so a prefix is no match. The unsigned
  // parameters matter because tolower is undefined for negative values other than EOF.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view TrimQuotes(std::string_view s) {
  while (!s.empty() && (s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
  return s;
}
}  // namespace

// Splits each text at any of TagSeparators, strips quotes from both ends of a piece and drops
// empty pieces, so doubled or trailing separators add no tags. Duplicates stay in the list.
std::vector<std::string> SeasonalAssetLibraryEntry::Normalise(const std::vector<std::string>& raw) {
  std::vector<std::string> out;
  for (std::string_view text : raw) {
    size_t start = 0;
    while (start <= text.size()) {
      const size_t end = std::min(text.find_first_of(TagSeparators, start), text.size());
      if (std::string_view piece = TrimQuotes(text.substr(start, end - start)); !piece.empty())
        out.emplace_back(piece);
      // Steps over the separator. After the last piece end equals the size, so start passes it and
      // the loop stops.
      start = end + 1;
    }
  }
  return out;
}

bool SeasonalAssetLibraryEntry::HasTag(std::string_view tag) const {
  if (tag.empty()) return false;
  const auto own = GetNormalisedTags();
  return std::any_of(own.begin(), own.end(),
                     [tag](const std::string& t) { return EqualsIgnoringCase(t, tag); });
}

// Counts wanted tags, not pairs: a tag the entry holds twice scores once, while a tag wanted twice
// scores twice.
int SeasonalAssetLibraryEntry::MatchScore(const std::vector<std::string>& wanted) const {
  const auto own = GetNormalisedTags();
  int score = 0;
  for (const std::string& w : Normalise(wanted))
    if (std::any_of(own.begin(), own.end(), [&w](const std::string& t) { return EqualsIgnoringCase(t, w); }))
      ++score;
  return score;
}

std::vector<const SeasonalAssetLibraryEntry*> SeasonalCatalogueQuery::CandidatesFor(
    const SeasonalAssetEntries& entries, SeasonalThemeRole role) {
  std::vector<const SeasonalAssetLibraryEntry*> out;
  for (const auto& e : entries)
    if (!e.sprite.empty() && e.role == role) out.push_back(&e);
  return out;
}

std::vector<const SeasonalAssetLibraryEntry*> SeasonalCatalogueQuery::RankedCandidatesFor(
    const SeasonalAssetEntries& entries, SeasonalThemeRole role, const std::vector<std::string>& wantedTags) {
  auto candidates = CandidatesFor(entries, role);
  const auto wanted = SeasonalAssetLibraryEntry::Normalise(wantedTags);
  if (wanted.empty()) return candidates;
  // The sort is stable, so entries with equal scores keep their catalogue order and the choice is
  // repeatable.
  std::stable_sort(candidates.begin(), candidates.end(), [&wanted](const auto* a, const auto* b) {
    return a->MatchScore(wanted) > b->MatchScore(wanted);
  });
  return candidates;
}

// A match of tags is not required: the first entry of the role is returned even with a score of 0,
// and null means that the role has no sprite at all.
const SeasonalAssetLibraryEntry* SeasonalCatalogueQuery::BestFor(const SeasonalAssetEntries& entries,
                                                                 SeasonalThemeRole role,
                                                                 const std::vector<std::string>& wantedTags) {
  const auto ranked = RankedCandidatesFor(entries, role, wantedTags);
  return ranked.empty() ? nullptr : ranked.front();
}

const SeasonalAssetLibraryEntry* SeasonalCatalogueQuery::BestAcross(
    const std::vector<const SeasonalAssetEntries*>& catalogues, SeasonalThemeRole role,
    const std::vector<std::string>& wantedTags, int& bestScore, size_t& candidateCount) {
  // Starts below zero so that a candidate matching no tag can still be chosen.
  bestScore = -1;
  candidateCount = 0;
  const SeasonalAssetLibraryEntry* best = nullptr;
  for (const SeasonalAssetEntries* catalogue : catalogues) {
    if (!catalogue) continue;
    const auto ranked = RankedCandidatesFor(*catalogue, role, wantedTags);
    candidateCount += ranked.size();
    if (ranked.empty()) continue;
    // Only a higher score replaces the choice, so the earlier catalogue wins a tie: best scores of
    // 1, 2 and 2 select from the second.
    if (const int score = ranked.front()->MatchScore(wantedTags); score > bestScore) {
      bestScore = score;
      best = ranked.front();
    }
  }
  // With no candidate the score is reported as 0, the same as for a choice without matching tags;
  // the null result tells the two apart.
  if (!best) bestScore = 0;
  return best;
}

}  // namespace seasonal::ui
