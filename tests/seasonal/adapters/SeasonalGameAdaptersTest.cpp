/*
 * Exercises the adapters between the seasonal event package and the game: config translation, ad
 * country, saved progress, currency grants, store and pop-ups. Bad input tends to end in a logged
 * warning and a default value, so several tests check the result and the captured log together.
 * Some tests replace process-wide state, such as the preferences store, LC_ALL, the SDK and the
 * scene engine, and put it back or reset it as their last step so that later tests don't inherit
 * it.
 */
#include "seasonal/adapters/SeasonalGameAdapters.h"

#include <gtest/gtest.h>

#include "core/config/ItemReader.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "platform/sdk/Sdk.h"
#include "seasonal/adapters/SeasonalEventsConfig.h"
#include "seasonal/core/SeasonalEventCalendar.h"
#include "support/LogCapture.h"
#include "support/MemoryPreferences.h"

#include <cstdlib>
#include <optional>

namespace seasonal::adapters {
namespace {

TEST(SeasonalEventsConfig, OneBadListNeverSpoilsTheOthers) {
  support::LogCapture log;
  ::core::config::SeasonalEventsConfig item;
  item.enabled = true;
  item.eventId = "e";
  // Cut off in the middle of a key, so this list can't be parsed. It comes out empty and accounts
  // for the single log line expected below.
  item.dailyRewards = R"([{"currencyId": "coins", "amo)";
  item.grandPrizeRewards = R"([{"currencyId": "gems", "amount": 5}])";
  // Valid JSON that holds no list: it gives an empty list without a warning, which is why the log
  // still has one line and not two.
  item.dailyTokenGoals = "null";
  item.offers = R"([{"discountProductId": "d", "baseProductId": "b", "eventTokens": 3}])";
  const auto c = ToPackageConfig(item);
  EXPECT_TRUE(c.streak->dailyRewards.empty());
  ASSERT_EQ(c.streak->grandPrizeRewards.size(), 1u);
  EXPECT_EQ(c.streak->grandPrizeRewards[0].amount, 5);
  EXPECT_TRUE(c.streak->dailyTokenGoals.empty());
  ASSERT_EQ(c.bundleOffer->offers.size(), 1u);
  // The offer above names no type, so this is the default one.
  EXPECT_EQ(c.bundleOffer->offers[0].offerType, "bundle");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("'dailyRewards'"));
  // No item: the package's defaults, which describe no event.
  const auto none = ToPackageConfig({});
  EXPECT_FALSE(none.enabled);
  EXPECT_EQ(none.streak->streakDays, 3);
  EXPECT_EQ(none.streak->dailyTokenGoal, 10);
}

// "geo_variant": the ads' mediation country once the SDK has started, else the device's region.
TEST(GeoVariant, TheMediationCountryComesBeforeTheDeviceRegion) {
  const char* was = std::getenv("LC_ALL");
  // The value is copied because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  auto& sdk = platform::sdk::Sdk::Get();
  sdk.Start({.initSeconds = 0, .countryCode = "fr"});
  // Even with a start time of 0 the test ticks once before it expects the SDK to be ready. The
  // country then comes back in upper case, "fr" as "FR".
  sdk.Tick(0.1f);
  ASSERT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(GeoVariant::Resolve(), "FR");
  sdk.Start({.initSeconds = 60});  // not started yet: no mediation configuration
  EXPECT_EQ(GeoVariant::Resolve(), "DE");
  // Leaves the SDK started again, not stuck in the 60 second start above.
  sdk.Start({.initSeconds = 0});
  sdk.Tick(0.1f);
  if (saved)
    setenv("LC_ALL", saved->c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST(SeasonalSaveService, AnUnreadableRecordIsSetAsideAndStartsAfresh) {
  support::MemoryPreferences prefs;
  // The global store now points at a local object, so it has to be cleared before this test
  // returns.
  platform::prefs::Preferences::Set(&prefs);
  SeasonalSaveService save;
  core::SeasonalEventSaveData d;
  d.eventId = "winter";
  d.daysCompleted = 2;
  save.Save(d);
  EXPECT_EQ(save.LoadOrCreate()->daysCompleted, 2);
  prefs.SetString(SeasonalSaveService::Key, "{not json");
  support::LogCapture log;
  EXPECT_EQ(save.LoadOrCreate()->daysCompleted, 0);
  EXPECT_TRUE(log.Contains("Corrupt save, resetting"));
  // The bad record is moved, not copied: its text goes to the unreadable key and the normal key is
  // removed.
  EXPECT_FALSE(prefs.HasKey(SeasonalSaveService::Key));
  EXPECT_EQ(prefs.GetText(SeasonalSaveService::UnreadableKey), "{not json");
  // A second bad record once overwrote the first; the same one again takes no new slot.
  for (const char* bad : {"[1]", "{not json", R"({"daysCompleted": "two"})"}) {
    // "[1]" parses but is no record, so it takes slot ".2". "{not json" already sits in the first
    // slot and takes none. The last is an object whose field has the wrong type, and it takes
    // ".3".
    prefs.SetString(SeasonalSaveService::Key, bad);
    EXPECT_EQ(save.LoadOrCreate()->daysCompleted, 0);
  }
  const std::string key = SeasonalSaveService::UnreadableKey;
  EXPECT_EQ(prefs.GetText(key), "{not json");
  EXPECT_EQ(prefs.GetText(key + ".2"), "[1]");
  EXPECT_EQ(prefs.GetText(key + ".3"), R"({"daysCompleted": "two"})");
  EXPECT_FALSE(prefs.HasKey(key + ".4"));
  platform::prefs::Preferences::Set(nullptr);
}

TEST(CurrencyService, GrantsWaitForALoadedGameInsteadOfBeingLost) {
  support::LogCapture log;
  CurrencyService currency;  // no game controller: the package started during the preloader
  currency.Grant("gems", 30, "seasonal_grand_prize");
  currency.Grant("coins", 1000, "seasonal_grand_prize");
  EXPECT_EQ(currency.HeldCount(), 2u);
  // Flushing without a game must keep the grants; dropping them here would lose the player's
  // rewards.
  currency.FlushHeld();
  EXPECT_EQ(currency.HeldCount(), 2u);
  // An unknown currency and a zero amount are turned away at once instead of held, so the count
  // stays at 2.
  currency.Grant("stars", 5, "seasonal_daily_reward");
  currency.Grant("coins", 0, "seasonal_daily_reward");
  EXPECT_EQ(currency.HeldCount(), 2u);
  EXPECT_TRUE(log.Contains("Unknown currency 'stars'"));
  EXPECT_EQ(currency.GetIcon("gems"), "icons/gem.svg");
  EXPECT_EQ(currency.GetIcon("stars"), "");
}

TEST(StoreService, SellsThePackagedProducts) {
  StoreService store(std::make_shared<CurrencyService>());
  EXPECT_TRUE(store.HasProduct("seasonal_frost_bundle"));
  EXPECT_EQ(store.GetLocalisedPrice("seasonal_frost_bundle"), "$1.99");
  EXPECT_FALSE(store.HasProduct("nothing"));
  // Starts as true so that the check below passes only if the callback has run, with false, before
  // Purchase returns.
  bool result = true;
  store.Purchase("nothing", "p", [&](bool ok) { result = ok; });
  EXPECT_FALSE(result);
}

}  // namespace
}  // namespace seasonal::adapters

namespace seasonal::adapters {
namespace {

// Follows a raw config item the whole way: JSON text, ReadItem, ToPackageConfig, then the
// calendar. A field of the wrong type costs only that field.
TEST(SeasonalEventsConfig, AMalformedItemWarnsAndStillMakesAnEvent) {
  std::string why;
  auto json = engine::json::TryParse(
      R"({"enabled": true, "eventId": "e", "eventStartDate": "2026-12-29", "eventEndDate": "2027-01-02",
          "streakDays": "three", "dailyTokenGoal": 4, "offers": 12})",
      &why);
  ASSERT_TRUE(json) << why;
  std::vector<std::string> warnings;
  const auto item = ::core::config::ReadItem<::core::config::SeasonalEventsConfig>(&*json, warnings);
  // One warning for the text in "streakDays" and one for the number in "offers". The first falls
  // back to 3 days, while the valid goal of 4 is kept.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("SeasonalEventsConfig.streakDays"), std::string::npos);
  const auto c = ToPackageConfig(item);
  EXPECT_EQ(c.streak->streakDays, 3);
  EXPECT_EQ(c.streak->dailyTokenGoal, 4);
  // 30 December lies inside an event that runs over the turn of the year.
  EXPECT_EQ(core::SeasonalEventCalendar::GetPhase(&c, engine::time::DateTime::FromCivil(2026, 12, 30)),
            core::SeasonalEventPhase::Active);
}

}  // namespace
}  // namespace seasonal::adapters

namespace seasonal::adapters {
namespace {

// Pop-ups are hidden, not destroyed; only the ones still shown count, and a destroyed one drops out.
TEST(PopupPresenter, OnlyShownPopupsCountInOpeningOrder) {
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("P",
                       [](engine::scene::Scene& scene) { scene.Create("Canvas").Add<engine::ui::Canvas>(); });
  engine.LoadScene("P");
  engine.Frame(0.02f);
  PopupPresenter presenter;
  const core::PopupTemplate a{"popups/Popup_A", [](engine::scene::Object& o) { o.Add<engine::ui::Rect>(); }};
  const core::PopupTemplate b{"popups/Popup_B", [](engine::scene::Object& o) { o.Add<engine::ui::Rect>(); }};
  auto first = presenter.ShowPopup(a);
  auto second = presenter.ShowPopup(b);
  ASSERT_TRUE(first && second);
  // The index is the number of pop-ups shown, so it is 2 for the newest of two and 0 when none is
  // open.
  EXPECT_EQ(presenter.CurrentPopupIndex(), 2);
  presenter.HidePopup(second);
  // 40 frames of 0.05 s make 2 s of engine time.
  for (int i = 0; i < 40; ++i) engine.Frame(0.05f);  // the outro plays out
  EXPECT_TRUE(presenter.IsAnyPopupOpen());
  EXPECT_EQ(presenter.CurrentPopupIndex(), 1);
  // The name is the last part of the template's path, "popups/Popup_A" without the folder.
  EXPECT_EQ(presenter.OpenPopupName(), "Popup_A");
  first->Destroy();
  engine.Frame(0.05f);
  EXPECT_FALSE(presenter.IsAnyPopupOpen());
  EXPECT_EQ(presenter.CurrentPopupIndex(), 0);
  EXPECT_EQ(presenter.OpenPopupName(), "");
  engine.Reset();
}

}  // namespace
}  // namespace seasonal::adapters
