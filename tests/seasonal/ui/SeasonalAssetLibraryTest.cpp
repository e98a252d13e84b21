/*
 * Checks how a picture is chosen for a theme role from tagged entries. Raw tag texts are split
 * into words, the wanted tags found on an entry give its score, and the score ranks the
 * candidates. List order settles ties within a library, and catalogue order settles them between
 * catalogues.
 */
#include "seasonal/ui/SeasonalAssetLibrary.h"

#include <gtest/gtest.h>

namespace seasonal::ui {
namespace {

using Role = SeasonalThemeRole;
using Strings = std::vector<std::string>;

TEST(SeasonalAssetLibrary, NormalisesRawTagTexts) {
  // Spaces, tabs, commas, semicolons and quotes all separate or wrap tags, and empty pieces are
  // dropped. Letter case is kept here and ignored only when matching.
  EXPECT_EQ(SeasonalAssetLibraryEntry::Normalise({"Winter, snow;'ice'", "", "\t\"frost\"  ,"}),
            (Strings{"Winter", "snow", "ice", "frost"}));
  const SeasonalAssetLibraryEntry snowy{"a.svg", Role::EventImage, {"Snow, winter"}};
  EXPECT_TRUE(snowy.HasTag("SNOW"));
  EXPECT_FALSE(snowy.HasTag(""));
  // The score counts wanted tags, not distinct ones: both spellings match the same tag and give 2.
  EXPECT_EQ(snowy.MatchScore({"snow", "SNOW"}), 2);
  EXPECT_EQ(snowy.MatchScore({}), 0);
}

TEST(SeasonalAssetLibrary, RanksCandidatesOfARoleByTagsKeepingListOrderOnTies) {
  const SeasonalAssetLibrary library{{{"plain.svg", Role::ChestClosed, {}},
                                      {"", Role::ChestClosed, {"snow"}},  // no picture: never offered
                                      {"token.svg", Role::TokenIcon, {"snow"}},
                                      {"snowy.svg", Role::ChestClosed, {"snow ice"}},
                                      {"icy.svg", Role::ChestClosed, {"ice"}}}};
  auto names = [](const auto& list) {
    Strings out;
    for (const auto* e : list) out.push_back(e->sprite);
    return out;
  };
  EXPECT_EQ(names(library.CandidatesFor(Role::ChestClosed)), (Strings{"plain.svg", "snowy.svg", "icy.svg"}));
  EXPECT_EQ(names(library.RankedCandidatesFor(Role::ChestClosed, {})),
            (Strings{"plain.svg", "snowy.svg", "icy.svg"}));
  // The snowy and icy pictures both score 1 and keep their list order. The plain one scores 0 but
  // stays in the list as a last choice.
  EXPECT_EQ(names(library.RankedCandidatesFor(Role::ChestClosed, {"ice"})),
            (Strings{"snowy.svg", "icy.svg", "plain.svg"}));
  EXPECT_EQ(library.BestFor(Role::ChestClosed, {"snow", "ice"})->sprite, "snowy.svg");
  // Without an entry for the role the answer is null, not a picture of another role.
  EXPECT_EQ(library.BestFor(Role::ChestOpen, {"snow"}), nullptr);
}

TEST(SeasonalAssetLibrary, BestAcrossCataloguesPrefersTheHigherScoreThenTheEarlierCatalogue) {
  const SeasonalAssetEntries first{{"first.svg", Role::EventImage, {"snow"}}};
  const SeasonalAssetEntries second{{"second.svg", Role::EventImage, {"snow"}},
                                    {"other.svg", Role::EventImage, {"ice"}}};
  const SeasonalAssetEntries third{{"third.svg", Role::EventImage, {"snow", "ice"}}};
  int score = 0;
  size_t count = 0;
  EXPECT_EQ(
      SeasonalCatalogueQuery::BestAcross({&first, &second}, Role::EventImage, {"snow"}, score, count)->sprite,
      "first.svg");
  EXPECT_EQ(score, 1);
  // The count covers each candidate of the role in both catalogues, 1 + 2, including the one whose
  // tags do not match.
  EXPECT_EQ(count, 3u);
  // A null catalogue is skipped. The third scores 2 against 1, so it wins although it comes last.
  EXPECT_EQ(SeasonalCatalogueQuery::BestAcross({&first, nullptr, &third}, Role::EventImage, {"snow", "ice"},
                                               score, count)
                ->sprite,
            "third.svg");
  EXPECT_EQ(score, 2);
  EXPECT_EQ(SeasonalCatalogueQuery::BestAcross({&first}, Role::ChestOpen, {"snow"}, score, count), nullptr);
  // A failed search overwrites both outputs, so the 2 from the call before does not linger.
  EXPECT_EQ(score, 0);
  EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace seasonal::ui
