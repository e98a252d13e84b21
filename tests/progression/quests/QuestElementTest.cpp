#include <gtest/gtest.h>

#include "progression/quests/QuestElement.h"

using progression::quests::QuestElement;

namespace {

TEST(QuestElementTest, ProgressIsCappedAtTheTarget) {
  EXPECT_EQ(QuestElement::ProgressText(7, 5), "5 / 5");
  EXPECT_EQ(QuestElement::ProgressText(2, 5), "2 / 5");
  EXPECT_EQ(QuestElement::ProgressText(37.6f, 60), "38 / 60");
}

TEST(QuestElementTest, TheCountdownShowsHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(QuestElement::CooldownText(2 * 3600 + 3 * 60 + 4), "Next mission in 2h 03m 04s");
  EXPECT_EQ(QuestElement::CooldownText(3 * 60 + 4), "Next mission in  03m 04s");
  EXPECT_EQ(QuestElement::CooldownText(0.2), "Next mission in  00m 01s");  // a part second still to wait
  EXPECT_EQ(QuestElement::CooldownText(-5), "Next mission in  00m 00s");
}

}  // namespace
