/*
 * Exercises the save manager on in-memory preferences: the cached load, saving, rescue copies of
 * damaged records, and export and import. The record lives under "MySettings", and a stored text
 * that was unreadable or needed repair is kept under "MySettings.unreadable". A scrambled export
 * is the stored text gzipped, XORed with the key and written as Base64. The static
 * controllerRecord hook connects the keyed stores and exports to the record in play, so tests set
 * it after Load. After an import, the old record can't be saved any more, and the next Load hands
 * out the new one.
 */
#include "core/save/SaveManager.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/save/SaveText.h"
#include "engine/assets/Assets.h"
#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "platform/prefs/MemoryPreferences.h"

namespace core::save {
namespace {
using engine::time::Clock;
using engine::time::DateTime;
// DecodeIndependently repeats the key with % 6, so this has to stay six characters long.
constexpr const char* kKey = "Tk3y!9";

// Gives each test a manager with empty preferences and gathers the log lines in log_. They pile up
// over the whole test, so a check that something was not logged needs log_ cleared first.
class SaveManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetVirtual(DateTime::FromCivil(2026, 12, 29, 12, 0, 0));
    // The sink captures this, so TearDown must put the previous one back before the fixture is
    // destroyed; otherwise later logging would call into a dead object.
    previousSink_ = engine::base::Log::SetSink(
        [this](engine::base::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; });
  }
  void TearDown() override {
    engine::base::Log::SetSink(previousSink_);
    // The hook is static and its lambda holds the test's record, so without this both would carry
    // over into the next test.
    SaveManager::controllerRecord = nullptr;
    Clock::UseReal();
  }
  bool Logged(std::string_view text) const { return log_.find(text) != std::string::npos; }

  platform::prefs::MemoryPreferences prefs_;
  // Works directly on prefs_, so it has to be declared after it: members are built in this order
  // and destroyed in reverse.
  SaveManager saves_{prefs_, {.exportKey = kKey}};
  std::string log_;
  engine::base::Log::Sink previousSink_;
};

TEST_F(SaveManagerTest, LoadsOnceAndCachesAcrossSceneLoads) {
  auto first = saves_.Load();
  EXPECT_TRUE(Logged("Loaded empty save; first launch: 0001-01-01T00:00:00, gamesPlayed: 0"));
  // Loading alone writes nothing; the key first appears with a save.
  EXPECT_FALSE(prefs_.HasKey("MySettings"));
  first->gamesPlayed = 4;
  // Compares pointers: the second Load must return the same object, with the change made to it and
  // not yet saved.
  EXPECT_EQ(saves_.Load(), first);
  EXPECT_TRUE(Logged("Returning cached save data: gamesPlayed: 4, gamesWin: 0"));
}

TEST_F(SaveManagerTest, SaveStoresTheStoredFormAndFlushesOnce) {
  auto record = saves_.Load();
  record->Coins = 77;
  const std::string text = saves_.Save(record);
  // The virtual clock stands still, so writing the record again gives the same text as the one
  // just saved.
  EXPECT_EQ(text, ToStoredText(*record, Clock::Now()));
  EXPECT_EQ(prefs_.GetText("MySettings"), text);
  EXPECT_EQ(prefs_.flushes, 1);
  EXPECT_TRUE(saves_.lastSaveFlushed());

  // Save itself does not report a failed flush through its result here; lastSaveFlushed and the
  // log do.
  prefs_.failFlush = true;
  saves_.Save(record);
  EXPECT_FALSE(saves_.lastSaveFlushed());
  EXPECT_TRUE(Logged("could not be written"));

  // A new manager has an empty cache, so it reads the stored text as the next start of the game
  // would.
  SaveManager nextRun(prefs_, {.exportKey = kKey});
  EXPECT_EQ(nextRun.Load()->Coins, 77);
}

TEST_F(SaveManagerTest, KeepsAnUnreadableStoredRecordBeforeTheNextSaveReplacesIt) {
  // In order: a number where text belongs, JSON that breaks off, nesting too deep, a byte that
  // never occurs in UTF-8, and sound JSON with a member of the wrong type.
  const std::string cases[] = {"900", R"({"Coins": 900, "Gems": )",
                               std::string(5000, '[') + std::string(5000, ']'),
                               "{\"Coins\": 900, \"currCountry\": \"\xFF\"}", R"({"Coins": "nine hundred"})"};
  for (const std::string& bad : cases) {
    SCOPED_TRACE(bad.substr(0, 40));
    platform::prefs::MemoryPreferences prefs;
    // The first case is stored as a number, not text, and still has to be rescued as "900".
    bad == "900" ? prefs.SetNumber("MySettings", 900) : prefs.SetString("MySettings", bad);
    SaveManager saves(prefs, {.exportKey = kKey});
    auto record = saves.Load();
    EXPECT_EQ(record->Coins, 0);
    // The copy has to exist right after Load, because the Save below overwrites the original.
    EXPECT_EQ(prefs.GetText("MySettings.unreadable"), bad);
    EXPECT_GE(prefs.flushes, 1);
    EXPECT_TRUE(Logged("under the preference key \"MySettings.unreadable\""));
    saves.Save(record);
    EXPECT_EQ(prefs.GetText("MySettings.unreadable"), bad);
    EXPECT_NE(prefs.GetText("MySettings"), bad);
  }
}

TEST_F(SaveManagerTest, AStoredNullOrShortListIsRepairedOnceAndLaterStartsAreClean) {
  const std::string stored = R"({"Coins": 900, "upgrades": [4, 2], "boosters": null, "quests": null})";
  prefs_.SetString("MySettings", stored);
  auto record = saves_.Load();
  EXPECT_EQ(record->Coins, 900);
  EXPECT_EQ(record->upgrades, (std::vector<int>{4, 2, 1, 1}));
  EXPECT_EQ(record->boosters.size(), 10u);
  EXPECT_TRUE(Logged("upgrades: padded from 2 levels to 4"));
  // A repaired record counts as damaged too: its original text is kept even though the coins could
  // be read.
  EXPECT_EQ(prefs_.GetText("MySettings.unreadable"), stored);
  saves_.Save(record);
  // Without this, the repair lines of the first Load would still be found by the last check.
  log_.clear();
  SaveManager nextRun(prefs_, {.exportKey = kKey});
  // The save wrote all four levels, so the second start finds nothing left to repair.
  EXPECT_EQ(nextRun.Load()->upgrades, (std::vector<int>{4, 2, 1, 1}));
  EXPECT_FALSE(Logged("repaired"));
}

TEST_F(SaveManagerTest, KeyedStoresWorkOnTheControllersRecordAndGiveDefaultsWithoutOne) {
  // Without a controller, Get returns the fallback it is given, or the type's default when there
  // is none.
  EXPECT_EQ(SaveManager::Ints.Get("free_revanches_used", 3), 3);
  EXPECT_EQ(SaveManager::Timers.Get("lq_last_shown_time"), DateTime::Min());
  SaveManager::Flags.Set("map_shown", true);  // dropped: no controller

  auto record = saves_.Load();
  SaveManager::controllerRecord = [record] { return record; };
  EXPECT_TRUE(SaveManager::Flags.Get("chest_shown", true));
  // Reading with a fallback must not create the entry. Empty also shows that map_shown, set
  // earlier, was not held back for later.
  EXPECT_TRUE(record->flags.empty());
  SaveManager::Flags.Set("chest_shown", true);
  SaveManager::Ints.Set("lq_games_since_shown", 2);
  EXPECT_EQ(record->flags.at("chest_shown"), true);
  EXPECT_EQ(SaveManager::Ints.Get("lq_games_since_shown"), 2);
  EXPECT_FALSE(prefs_.HasKey("MySettings"));  // keyed stores do not save by themselves
  saves_.Save(record);
  EXPECT_NE(prefs_.GetText("MySettings").find("\"chest_shown\": true"), std::string::npos);
}

TEST_F(SaveManagerTest, ScrambledExportExpiresAfterADayPlainOneNever) {
  auto record = saves_.Load();
  record->Coins = 512;
  SaveManager::controllerRecord = [record] { return record; };
  const std::string scrambled = saves_.ExportSave();
  const std::string plain = saves_.ExportSave(false);
  // Exporting also saves: the expiry date, one day ahead, is in the stored record although the
  // test never called Save.
  EXPECT_EQ(ReadStoredText(prefs_.GetText("MySettings")).record->expirationDate,
            Clock::Now().AddSeconds(86400));

  EXPECT_TRUE(saves_.ImportSave(scrambled.substr(0, 10) + "\n" + scrambled.substr(10) + "\n"));  // as pasted
  // Exactly one day, to the second: the moment of expiry already counts as expired.
  Clock::Advance(86400);
  std::string error;
  EXPECT_FALSE(saves_.ImportSave(scrambled, true, &error));
  EXPECT_EQ(error, "Save expired!");
  EXPECT_TRUE(Logged("Save expired!"));
  // The same day has passed for the plain text, but the date is not enforced for it.
  EXPECT_TRUE(saves_.ImportSave(plain, false));
  EXPECT_EQ(saves_.Load()->Coins, 512);
}

// Decodes an export with coreutils' base64, a plain XOR and zlib, none of it our own code.
std::string DecodeIndependently(const std::string& exported) {
  // The process id keeps test runs that share the temporary directory from overwriting each
  // other's file.
  const auto file =
      std::filesystem::temp_directory_path() / ("inkcart-export-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file) << exported;
  std::string bytes;
  FILE* pipe = ::popen(("base64 -d " + file.string()).c_str(), "r");
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
  ::pclose(pipe);
  std::filesystem::remove(file);
  // XOR undoes itself when applied again with the same key. The key repeats every six bytes, so
  // byte 7 uses kKey[1].
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % 6]);
  z_stream z{};
  // 15 is zlib's largest window, and adding 16 makes it expect a gzip header.
  inflateInit2(&z, 15 + 16);
  z.next_in = reinterpret_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  // Everything is unpacked in one call, so a text of more than 1 MiB would fail the Z_STREAM_END
  // check below.
  std::string out(1 << 20, '\0');
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

TEST_F(SaveManagerTest, ExportDecodesWithOrdinaryBase64XorAndGunzip) {
  auto record = saves_.Load();
  // The ü takes two bytes in UTF-8, so the comparison also covers text outside ASCII.
  record->currCountry = "Zürich";
  const std::string exported = saves_.ExportSave();
  EXPECT_EQ(exported.find('\n'), std::string::npos);
  EXPECT_EQ(DecodeIndependently(exported), prefs_.GetText("MySettings"));
  for (const char* text : {"", "a", "{\"é\": [1, 2]}\n"}) EXPECT_EQ(saves_.Decrypt(saves_.Crypt(text)), text);
}

TEST_F(SaveManagerTest, RefusesBadImportsAndKeepsTheStoredRecord) {
  auto record = saves_.Load();
  record->Coins = 5;
  saves_.Save(record);
  const std::string valid = saves_.ExportSave();
  using engine::base::Base64Encode;
  using engine::base::XorCycle;
  struct Case {
    std::string text;
    bool crypted;
    const char* message;
  };
  // The bad texts fail at successive stages: Base64, unpacking, parsing, then the record's types.
  // The second is cut to a multiple of four characters, so 204 would become 204 / 2 / 4 * 4 = 100;
  // it is still valid Base64 and only fails when unpacked. A wrong member type, which Load
  // replaces with a default, refuses an import altogether.
  const Case cases[] = {
      {"not base64 at all!", true, "not Base64"},
      {valid.substr(0, valid.size() / 2 / 4 * 4), true, "not a save export"},
      {Base64Encode("plain bytes, not gzip"), true, "not a save export"},
      {Base64Encode(XorCycle(engine::base::GzipCompress("{\"Coins\": 1"), kKey)), true, "not readable JSON"},
      {R"({"Coins": 1, "Gems": )", false, "not readable JSON"},
      {std::string(3000, '[') + std::string(3000, ']'), false, "nested deeper"},
      {R"({"Coins": [1]})", false, "Coins: expected a whole number"},
      {"{\"currCountry\": \"\xC0\xAF\"}", false, "not readable JSON"},
      {"null", false, "no save record"},
      {"[]", false, "expected a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    EXPECT_FALSE(saves_.ImportSave(c.text, c.crypted, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(Logged("Error importing save: "));
    // Still the same object: a refused import must not drop the cached record the game is playing
    // on.
    EXPECT_EQ(saves_.Load(), record);
  }
  EXPECT_EQ(ReadStoredText(prefs_.GetText("MySettings")).record->Coins, 5);

  // Even a valid text is refused if it can't be flushed, and the cached record stays in use.
  prefs_.failFlush = true;
  EXPECT_FALSE(saves_.ImportSave(valid));
  EXPECT_EQ(ReadStoredText(prefs_.GetText("MySettings")).record->Coins, 5);
  EXPECT_EQ(saves_.Load(), record);
}

TEST_F(SaveManagerTest, RefusesAnImportThatUnpacksToGigabytesWithoutUnpackingIt) {
  // 4 GiB of zeros as gzip: one byte-aligned deflate chunk of 1 MiB zeros repeated (about 4 MB of text).
  std::string zeros(1 << 20, '\0'), gzip, chunk(1 << 16, '\0');
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  // Compresses one more MiB of zeros and returns only the bytes it produced. They come to about 1
  // KB, so the 64 KiB buffer holds them in a single call.
  auto pump = [&](int flush) {
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = static_cast<uInt>(chunk.size());
    deflate(&z, flush);
    return chunk.substr(0, chunk.size() - z.avail_out);
  };
  gzip = pump(Z_FULL_FLUSH);
  // The first result begins with the gzip header, so it can't be repeated. A full flush ends on a
  // byte boundary and forgets earlier data, so this second one can be appended any number of
  // times.
  const std::string repeated = pump(Z_FULL_FLUSH);
  deflateEnd(&z);
  for (int i = 0; i < 4096; ++i) gzip += repeated;

  std::string error;
  EXPECT_FALSE(
      saves_.ImportSave(engine::base::Base64Encode(engine::base::XorCycle(gzip, kKey)), true, &error));
  // The limit is 16 MiB, a small part of the 4 GiB, so the unpacking stops long before it could
  // notice that the stream has no proper end.
  EXPECT_NE(error.find("unpacks to more than 16777216 bytes"), std::string::npos) << error;
}

TEST_F(SaveManagerTest, AnImportSurvivesASaveOfTheOldRecordBeforeTheSceneReloads) {
  auto old = saves_.Load();
  old->Coins = 10;
  SaveManager::controllerRecord = [old] { return old; };
  SaveGame imported;
  imported.Coins = 9999;
  int reloads = 0;
  auto subscription = saves_.OnImported.Subscribe([&] { ++reloads; });

  ASSERT_TRUE(saves_.ImportSave(ToStoredText(imported, Clock::Now()), false));
  // The signal is raised once, before ImportSave returns.
  EXPECT_EQ(reloads, 1);
  old->Coins = 11;
  // The empty result means the save was refused; the imported record stays in the preferences.
  EXPECT_EQ(saves_.Save(old), "");  // the old scene's controller saves once more
  EXPECT_EQ(ReadStoredText(prefs_.GetText("MySettings")).record->Coins, 9999);
  // The hook still returns the old record here, yet the export has to contain the imported one.
  EXPECT_EQ(ReadStoredText(saves_.ExportSave(false)).record->Coins, 9999);

  // This Load ends the blocked state: it returns a new object, and saving that one works again.
  auto reloaded = saves_.Load();  // the new scene's controller
  EXPECT_EQ(reloaded->Coins, 9999);
  reloaded->Coins = 10000;
  EXPECT_NE(saves_.Save(reloaded), "");
  EXPECT_EQ(ReadStoredText(prefs_.GetText("MySettings")).record->Coins, 10000);
}

TEST(SaveSettingsTest, ExportKeyComesFromSettingsAndIsChecked) {
  // Read before the asset root is moved, since the cases below replace settings.json with their
  // own.
  EXPECT_EQ(SaveSettings::FromAssets().exportKey.size(), 6u);  // the packaged one
  const auto original = engine::assets::Assets::Root();
  const auto root =
      std::filesystem::temp_directory_path() / ("inkcart-settings-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  engine::assets::Assets::SetRoot(root);
  // "abcdé" has five characters but six bytes in UTF-8, so counting bytes alone would accept it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"saveExportKey": "abc"})", "settings.json, key saveExportKey: expected six ASCII characters"},
      {R"({"saveExportKey": "abcdé"})", "expected six ASCII characters"},
      {R"({"other": 1})", "settings.json, key saveExportKey: missing"},
      {R"({"saveExportKey": 123456})", "expected text"},
  };
  for (auto [json, message] : cases) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before FromAssets reads it.
    std::ofstream(root / "settings.json") << json;
    try {
      SaveSettings::FromAssets();
      ADD_FAILURE() << json << " was accepted";
    } catch (const engine::assets::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  // The root is shared by the whole process, so later tests need the packaged assets back.
  engine::assets::Assets::SetRoot(original);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace core::save
