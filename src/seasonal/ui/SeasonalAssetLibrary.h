#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "seasonal/ui/SeasonalEventTheme.h"

namespace seasonal::ui {

// One picture of the theme-writing catalogue: which part of a pop-up it can dress and free-form tags.
struct SeasonalAssetLibraryEntry {
  static constexpr std::string_view TagSeparators = " ,;\t";

  std::string sprite;  // packaged path; empty: no picture
  SeasonalThemeRole role = SeasonalThemeRole::PanelBackground;
  std::vector<std::string> tags;  // raw, as typed: one text may hold several tags

  // Splits every text at the separators and trims quotes from the pieces; letter case is kept.
  static std::vector<std::string> Normalise(const std::vector<std::string>& raw);
  std::vector<std::string> GetNormalisedTags() const { return Normalise(tags); }
  bool HasTag(std::string_view tag) const;
  // How many of the wanted tags (duplicates each time) this entry carries, ignoring case.
  int MatchScore(const std::vector<std::string>& wanted) const;
};

using SeasonalAssetEntries = std::vector<SeasonalAssetLibraryEntry>;

// Picks catalogue pictures for a role, best tag match first; list order breaks ties.
struct SeasonalCatalogueQuery {
  static std::vector<const SeasonalAssetLibraryEntry*> CandidatesFor(const SeasonalAssetEntries& entries,
                                                                     SeasonalThemeRole role);
  static std::vector<const SeasonalAssetLibraryEntry*> RankedCandidatesFor(
      const SeasonalAssetEntries& entries, SeasonalThemeRole role,
      const std::vector<std::string>& wantedTags);
  static const SeasonalAssetLibraryEntry* BestFor(const SeasonalAssetEntries& entries, SeasonalThemeRole role,
                                                  const std::vector<std::string>& wantedTags);
  // The best first candidate over several catalogues; the earliest catalogue wins a tie. bestScore is 0
  // when nothing was found.
  static const SeasonalAssetLibraryEntry* BestAcross(
      const std::vector<const SeasonalAssetEntries*>& catalogues, SeasonalThemeRole role,
      const std::vector<std::string>& wantedTags, int& bestScore, size_t& candidateCount);
};

// The tagged pictures that theme writers choose from; the running game does not read it.
struct SeasonalAssetLibrary {
  SeasonalAssetEntries entries;

  std::vector<const SeasonalAssetLibraryEntry*> CandidatesFor(SeasonalThemeRole role) const {
    return SeasonalCatalogueQuery::CandidatesFor(entries, role);
  }
  std::vector<const SeasonalAssetLibraryEntry*> RankedCandidatesFor(
      SeasonalThemeRole role, const std::vector<std::string>& wantedTags) const {
    return SeasonalCatalogueQuery::RankedCandidatesFor(entries, role, wantedTags);
  }
  const SeasonalAssetLibraryEntry* BestFor(SeasonalThemeRole role,
                                           const std::vector<std::string>& wantedTags) const {
    return SeasonalCatalogueQuery::BestFor(entries, role, wantedTags);
  }
};

}  // namespace seasonal::ui
