/*
 * Checks the text and motion helpers of the seasonal interface against worked results: language
 * codes, string tables, placeholders, countdowns, theme lookup, curves and sizes. Most are plain
 * functions of their inputs. The locale hook and the theme resolver hold shared static state, so
 * the tests that use them reset it before and after.
 */
#include "seasonal/ui/SeasonalStrings.h"

#include <gtest/gtest.h>

#include "seasonal/ui/PopupFitScaler.h"
#include "seasonal/ui/SeasonalEventTheme.h"
#include "seasonal/ui/SeasonalPopupAnimator.h"
#include "seasonal/ui/SeasonalPulse.h"
#include "seasonal/ui/SeasonalStreakBoardView.h"
#include "support/LogCapture.h"

namespace seasonal::ui {
namespace {

TEST(SeasonalLocale, NormalisesTheGamesLanguage) {
  // Names and codes are accepted in either case, with a hyphen or an underscore, and the region is
  // dropped. Chinese is the exception: Traditional script, Taiwan and Hong Kong give zh-tw. A
  // stated script outranks the region, so zh-Hans-HK is zh although zh-HK is zh-tw.
  const std::pair<const char*, const char*> cases[] = {{"English", "en"},
                                                       {"english", "en"},
                                                       {"EN", "en"},
                                                       {"Portuguese (Brazil)", "pt"},
                                                       {"pt_BR", "pt"},
                                                       {"Chinese (Traditional)", "zh-tw"},
                                                       {"zh-Hant", "zh-tw"},
                                                       {"zh_TW", "zh-tw"},
                                                       {"zh-HK", "zh-tw"},
                                                       {"zh-Hans-HK", "zh"},
                                                       {"Chinese", "zh"},
                                                       {"in-ID", "id"},
                                                       {"Spanish (Mexico)", "es"}};
  for (auto [raw, code] : cases) EXPECT_EQ(SeasonalLocale::Normalize(raw), code) << raw;
  // Normalize reports an unsupported language as nullopt. Falling back to English is left to
  // Current.
  EXPECT_EQ(SeasonalLocale::Normalize("nl"), std::nullopt);
  EXPECT_EQ(SeasonalLocale::Normalize("Dutch"), std::nullopt);
  EXPECT_EQ(SeasonalLocale::Normalize("  "), std::nullopt);

  SeasonalLocale::ResetForTests();
  support::LogCapture log;
  EXPECT_EQ(SeasonalLocale::Current(), "en");
  SeasonalLocale::Override = [] { return std::string("nl"); };
  EXPECT_EQ(SeasonalLocale::Current(), "en");
  SeasonalLocale::Override = [] { return std::string("de"); };
  EXPECT_EQ(SeasonalLocale::Current(), "de");
  // An exception from the game's hook must not escape Current, since text is still needed on
  // screen.
  SeasonalLocale::Override = []() -> std::string { throw std::runtime_error("boom"); };
  EXPECT_EQ(SeasonalLocale::Current(), "en");
  EXPECT_EQ(log.lines.size(), 2u);  // one warning for the missing hook, one for the failing one
  SeasonalLocale::ResetForTests();
}

TEST(SeasonalStrings, TablesAndFormats) {
  // A line splits at its first equals sign, so the value may contain more of them. Comments, empty
  // keys and lines without a sign are dropped, and a repeated key keeps its last value, which
  // leaves two entries.
  const auto t = SeasonalStrings::Parse("  key = a = b  \r\n# note\n=x\nnothing\nkey2=1\nkey2 = 2\n");
  EXPECT_EQ(t.at("key"), "a = b");
  EXPECT_EQ(t.at("key2"), "2");
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(FormatComposite("Day {0}", {"3"}), "Day 3");
  // The 00 format pads to two digits although the argument arrives as text.
  EXPECT_EQ(FormatComposite("{0}d {1:00}h", {"1", "3"}), "1d 03h");
  // An unclosed placeholder, or one without a matching argument, stays in the text as written.
  EXPECT_EQ(FormatComposite("Day {0", {"3"}), "Day {0");
  EXPECT_EQ(FormatComposite("Day {1}", {"3"}), "Day {1}");
  SeasonalLocale::ResetForTests();
  SeasonalLocale::Override = [] { return std::string("de"); };
  EXPECT_EQ(SeasonalStrings::Get("day_label", 3), "Tag 3");
  // A missing key comes back as the key itself, so a gap in the tables shows up on screen.
  EXPECT_EQ(SeasonalStrings::Get("no_such_key"), "no_such_key");
  SeasonalLocale::ResetForTests();
}

TEST(SeasonalTimeFormat, Countdowns) {
  // Short keeps the two largest units, so the five minutes are lost beside a day. A negative time
  // shows as zero.
  EXPECT_EQ(SeasonalTimeFormat::Short(86400 + 3 * 3600 + 5 * 60), "1d 03h");
  EXPECT_EQ(SeasonalTimeFormat::Short(2 * 3600 + 5 * 60), "2h 05m");
  EXPECT_EQ(SeasonalTimeFormat::Short(59), "0m 59s");
  EXPECT_EQ(SeasonalTimeFormat::Short(-5), "0m 00s");
  // Remaining keeps up to three units: seconds are left out beside days, and days and hours
  // disappear when they are zero.
  EXPECT_EQ(SeasonalTimeFormat::Remaining(86400 + 3 * 3600 + 4 * 60), "1d 03h 04m");
  EXPECT_EQ(SeasonalTimeFormat::Remaining(2 * 3600 + 5 * 60 + 6), "02h 05m 06s");
  EXPECT_EQ(SeasonalTimeFormat::Remaining(5 * 60 + 6), "05m 06s");
}

TEST(LocalisedString, Resolves) {
  LocalisedString s{{{"fr", "Bonjour"}, {"en", "Hello"}}};
  EXPECT_EQ(s.Resolve("fr", "x"), "Bonjour");
  // The order is the wanted language, then English, then the caller's fallback. Empty text counts
  // as absent.
  EXPECT_EQ(s.Resolve("de", "x"), "Hello");
  const LocalisedString empty{{{"fr", ""}, {"en", ""}}};
  EXPECT_EQ(empty.Resolve("fr", "x"), "x");
}

TEST(SeasonalThemeResolver, ARemoteIdNeverReachesOutsideTheThemes) {
  SeasonalThemeResolver::ResetForTests();
  ASSERT_TRUE(SeasonalThemeResolver::Resolve("frost"));
  EXPECT_EQ(SeasonalThemeResolver::Resolve("frost")->tokenIcon, "seasonal/art/token-frost.svg");
  support::LogCapture log;
  // Ids with path parts are refused like an unknown one, each with one log line. The empty id is
  // tried after the count, so the four lines belong to these four.
  for (const char* bad : {"../strings/en", "frost/../frost", "a\\b", "missing"}) {
    EXPECT_FALSE(SeasonalThemeResolver::Resolve(bad)) << bad;
  }
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_FALSE(SeasonalThemeResolver::Resolve(""));
  SeasonalThemeResolver::ResetForTests();
}

TEST(SeasonalMotion, CurvesPulseAndFit) {
  const SeasonalPopupAnimator a;
  EXPECT_NEAR(a.introCurve.Evaluate(0.5f), 0.75f, 1e-5);  // 2t - t²
  EXPECT_NEAR(a.outroCurve.Evaluate(0.5f), 0.25f, 1e-5);  // t²
  SeasonalPulse p;
  EXPECT_NEAR(p.FactorAt(0.14f), 1.08f, 1e-4);
  EXPECT_NEAR(p.FactorAt(1.4f + 0.448f), 1.044f, 1e-4);
  // A zero period must give a steady factor of 1 and not a division by zero.
  p.period = 0;
  EXPECT_EQ(p.FactorAt(0.14f), 1);
  // Width would allow 972 / 900 = 1.08, so height decides: 0.756 of 1920 is 1451.52, and 1451.52 /
  // 1500 = 0.96768. In the next case width decides, with 972 / 2000 = 0.486.
  EXPECT_NEAR(PopupFitScaler::ComputeScale({900, 1500}, {1080, 1920}, {}, {1080, 1920}), 0.96768f, 1e-5);
  EXPECT_NEAR(PopupFitScaler::ComputeScale({2000, 1500}, {1080, 1920}, {}, {1080, 1920}), 0.486f, 1e-5);
  // The plain ratio would be below 0.001; the floor of 0.05 keeps the panel from vanishing.
  EXPECT_EQ(PopupFitScaler::ComputeScale({1e6f, 1e6f}, {1080, 1920}, {}, {1080, 1920}), 0.05f);
  // Five rows do not fit, so 0.3 of a fourth row peeks in: three gaps leave 970 for 3.3 rows,
  // about 293.9 each. With exactly three rows there are two gaps and no peek, so 980 / 3 is about
  // 326.7.
  EXPECT_NEAR(SeasonalStreakBoardView::RowHeight(1000, 10, 3, 0.3f, 5), (1000 - 30) / 3.3f, 1e-3);
  EXPECT_NEAR(SeasonalStreakBoardView::RowHeight(1000, 10, 3, 0.3f, 3), (1000 - 20) / 3.0f, 1e-3);
}

}  // namespace
}  // namespace seasonal::ui
