/*
 * Puts a preferences store through failed operations, sudden process ends, damaged files and
 * entries that are not regular files, and checks that a whole generation of data survives. Most
 * tests first write generations 1 and 2, so that the current file holds 2 and the previous copy 1,
 * then do some harm, flush a newer generation and read it back through a fresh store. FaultyFiles
 * sits between the store and the real file system to choose the exact operation that goes wrong. A
 * folder admits one open store at a time, so each store must be destroyed before the next one
 * opens, which explains the inner scopes and resets.
 */
#include "platform/prefs/FilePreferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace platform::prefs {
namespace {
namespace fs = std::filesystem;

// Passes every operation to the real files, except that, once armed, operation number `at` (0-based)
// fails with EIO or ends the process as a kill would.
class FaultyFiles final : public Files {
 public:
  enum class Mode { fail, stop };
  // Counting restarts here, so `at` is relative to this call and not to the start of the test.
  // Passing -1 disarms, because the count starts at 0 and only grows.
  void Arm(int at, Mode mode) {
    at_ = at;
    mode_ = mode;
    count_ = 0;
  }
  // Includes the operation that was made to fail, and excludes Unlock.
  int count() const { return count_; }

  std::optional<std::string> Read(const std::string& p) override {
    return Hit() ? std::nullopt : real_.Read(p);
  }
  int OpenForWrite(const std::string& p) override { return Hit() ? -1 : real_.OpenForWrite(p); }
  bool Write(int fd, std::string_view b) override { return !Hit() && real_.Write(fd, b); }
  bool Sync(int fd) override { return !Hit() && real_.Sync(fd); }
  bool Close(int fd) override {
    const bool failed = Hit();
    return real_.Close(fd) && !failed;  // a failed close still releases the descriptor
  }
  bool Rename(const std::string& f, const std::string& t) override { return !Hit() && real_.Rename(f, t); }
  bool RenameNoReplace(const std::string& f, const std::string& t) override {
    return !Hit() && real_.RenameNoReplace(f, t);
  }
  bool SyncFolder(const std::string& f) override { return !Hit() && real_.SyncFolder(f); }
  bool Remove(const std::string& p) override { return !Hit() && real_.Remove(p); }
  int Lock(const std::string& p) override { return Hit() ? -1 : real_.Lock(p); }
  // Not counted and never failed, so releasing a lock does not shift the operation numbers.
  void Unlock(int h) override { real_.Unlock(h); }

 private:
  // Must run exactly once per counted operation, before the real one. After Arm(2, fail) the first
  // two calls see 0 and 1 and pass, the third sees 2 and fails, and the fourth sees 3 and passes
  // again: one fault, not a lasting one, so cleanup after the failure works on the real files.
  bool Hit() {
    if (count_++ != at_) return false;
    // _exit runs no destructors or exit handlers, so nothing gets the chance to tidy up. The code
    // 0 tells the parent that the process was stopped here.
    if (mode_ == Mode::stop) _exit(0);
    errno = EIO;
    return true;
  }
  Files& real_ = Files::Posix();
  int at_ = -1;
  int count_ = 0;
  Mode mode_ = Mode::fail;
};

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text can be read back as soon as
// this returns. The folder must already exist.
void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class FilePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder. The
    // folder is only cleared, not created: Open has to create it, and a test that writes files
    // before any Open creates it itself.
    folder_ = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    previousSink_ = engine::base::Log::SetSink(
        [this](engine::base::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be replaced before the fixture is
    // destroyed.
    engine::base::Log::SetSink(previousSink_);
    fs::remove_all(folder_);
  }

  // Leaves preferences.json holding generation 2 and its .bak generation 1.
  void WriteGenerations(FilePreferences::Record record = {}) {
    // The second flush is what moves generation 1 into the .bak file. Each store dies at the end
    // of its pass, which frees the folder for the next Open. A failed ASSERT leaves only this
    // helper, not the calling test.
    for (int g = 1; g <= 2; ++g) {
      auto store = FilePreferences::Open(folder_, Files::Posix(), record).store;
      ASSERT_TRUE(store);
      Fill(*store, g);
      ASSERT_TRUE(store->Flush());
    }
  }
  // Clears first so that no key of an earlier generation remains. The number and the name carry
  // the same generation, which lets ReadBack notice a mixture, and "record" has the text that Kept
  // accepts.
  static void Fill(Preferences& p, int generation) {
    p.DeleteAll();
    p.SetNumber("generation", generation);
    p.SetString("name", "gen" + std::to_string(generation));
    p.SetString("record", "whole");
  }
  // A store kept for the "record" key, which reads when its text is "whole".
  static FilePreferences::Record Kept() {
    return {"record", [](std::string_view text) { return text == "whole"; }};
  }
  // The generation that a fresh store reads back, or -1 when it is not wholly one generation.
  int ReadBack() {
    // Needs the folder free, since a refused Open also gives -1. Generation 3 with the name "gen2"
    // gives -1, and so does a file without a generation, because the default -1 would need the
    // name "gen-1".
    auto store = FilePreferences::Open(folder_).store;
    if (!store) return -1;
    const int g = store->GetInt("generation", -1);
    return store->GetText("name") == "gen" + std::to_string(g) ? g : -1;
  }

  fs::path folder_;
  std::string log_;
  engine::base::Log::Sink previousSink_;
};

TEST_F(FilePreferencesTest, KeepsNumbersAndTextAcrossRuns) {
  {
    auto store = FilePreferences::Open(folder_).store;
    ASSERT_TRUE(store);
    store->SetNumber("volume", 0.25);
    // Quotes, line breaks and a non-ASCII character all have to come through the JSON file
    // unchanged.
    store->SetString("MySettings", "{\n  \"Coins\": 5\n}\u00e9");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    ASSERT_TRUE(store->Flush());
  }
  auto store = FilePreferences::Open(folder_).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetNumber("volume"), 0.25);
  EXPECT_EQ(store->GetText("MySettings"), "{\n  \"Coins\": 5\n}\u00e9");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_FALSE(store->GetString("volume"));  // a number is not text
}

// Each round fails one later operation of Flush, until a round gets through without meeting its
// fault. If Flush takes n operations, rounds 0 to n-1 fail and round n ends the loop.
TEST_F(FilePreferencesTest, EachFailedOperationLeavesOldOrNewAndReportsFalse) {
  WriteGenerations();
  FaultyFiles files;
  bool sawOld = false, sawNew = false;
  for (int at = 0;; ++at) {
    bool flushed = false;
    {
      auto store = FilePreferences::Open(folder_, files).store;
      ASSERT_TRUE(store);
      Fill(*store, 3);
      // Armed after Open and Fill, so operation 0 is the first one of Flush.
      files.Arm(at, FaultyFiles::Mode::fail);
      flushed = store->Flush();
      if (flushed) {
        // A true result is right only if operation `at` was never reached. Had it been reached and
        // its failure swallowed, the count would be at least at + 1.
        EXPECT_LE(files.count(), at) << "a failed operation at " << at << " was passed as success";
      }
      // Disarmed before the store is destroyed, so its destructor meets no fault.
      files.Arm(-1, FaultyFiles::Mode::fail);
    }
    const int g = ReadBack();
    ASSERT_TRUE(g == 2 || g == 3) << "operation " << at << " failed: read back " << g;
    (g == 2 ? sawOld : sawNew) = true;
    if (flushed) break;
    // Back to a clean generation 2 for the next round.
    fs::remove_all(folder_);
    WriteGenerations();
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);  // a failure after the rename (folder sync) leaves the new file, reported false
  EXPECT_NE(log_.find("Preferences: cannot"), std::string::npos);
}

// The same walk through Flush, but the process ends at the chosen operation instead of seeing an
// error. The child never unlocks the folder, so ReadBack in the parent also depends on the lock
// ending with its process.
TEST_F(FilePreferencesTest, KilledAtAnyOperationLeavesOldOrNew) {
  WriteGenerations();
  for (int at = 0;; ++at) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyFiles files;
      auto store = FilePreferences::Open(folder_, files).store;
      if (!store) _exit(2);
      Fill(*store, 3);
      files.Arm(at, FaultyFiles::Mode::stop);
      store->Flush();
      // A plain return would let the child run TearDown and delete the folder that the parent is
      // about to check.
      _exit(1);  // ran to the end without being stopped
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2);
    const int g = ReadBack();
    ASSERT_TRUE(g == 2 || g == 3) << "stopped at operation " << at << ": read back " << g;
    // Code 1 means that `at` lies past the last operation: the flush was complete, so generation 2
    // is no longer acceptable and the walk is over.
    if (WEXITSTATUS(status) == 1) {
      EXPECT_EQ(g, 3);
      break;
    }
    fs::remove_all(folder_);
    WriteGenerations();
  }
}

// A real kill at moments spread over a run of flushes; each read-back must be one whole generation.
TEST_F(FilePreferencesTest, KilledWhileFlushingLeavesAWholeGeneration) {
  WriteGenerations();
  // The delays run from 300 us in round 0 to 300 + 11 * 700 = 8000 us in round 11. The folder is
  // not reset between rounds; each child starts again at generation 3 over what the last one left.
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = FilePreferences::Open(folder_).store;
      for (int g = 3;; ++g) {
        Fill(*store, g);
        store->Flush();
        if (g == 3 && ::write(ready[1], "!", 1) != 1) _exit(3);  // one flush done: kill from now on
      }
    }
    char byte;
    // Waits until generation 3 is on disk. Without this a kill could come before the first flush,
    // and the check for at least 3 below would not hold.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::usleep(static_cast<useconds_t>(300 + round * 700));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const int g = ReadBack();
    ASSERT_GE(g, 3) << "killed after " << 300 + round * 700 << " us";
  }
}

TEST_F(FilePreferencesTest, RefusesASecondGameOnTheSameFolder) {
  auto first = FilePreferences::Open(folder_);
  ASSERT_TRUE(first.store);
  // Refused even within one process, so the lock may not be of a kind that a process can take
  // twice, such as a POSIX fcntl record lock.
  auto second = FilePreferences::Open(folder_);
  EXPECT_FALSE(second.store);
  EXPECT_NE(second.error.find("already running"), std::string::npos) << second.error;
  EXPECT_NE(second.error.find(folder_.string()), std::string::npos);
  first.store.reset();
  EXPECT_TRUE(FilePreferences::Open(folder_).store);
}

TEST_F(FilePreferencesTest, SetsAnUnreadableFileAsideAndUsesThePreviousGoodOne) {
  // In order: cut off in the middle, not an object at the top, a nested value, invalid UTF-8, and
  // no content at all.
  const std::string cases[] = {"{\"generation\": 2, \"name\":", "[1, 2]", "{\"generation\": {\"deep\": 1}}",
                               "{\"name\": \"\xff\xfe\"}", ""};
  for (const std::string& garbage : cases) {
    SCOPED_TRACE(garbage);
    fs::remove_all(folder_);
    WriteGenerations();
    WriteAll(folder_ / "preferences.json", garbage);
    // Takes the first number, so the store has to move on to -2 and leave this file as it is.
    WriteAll(folder_ / "preferences.json.unreadable-1", "an earlier one");
    {
      auto store = FilePreferences::Open(folder_).store;
      ASSERT_TRUE(store);
      EXPECT_EQ(store->GetInt("generation"), 1);
      EXPECT_EQ(ReadAll(folder_ / "preferences.json.unreadable-1"), "an earlier one");
      EXPECT_EQ(ReadAll(folder_ / "preferences.json.unreadable-2"), garbage);
      EXPECT_NE(log_.find("preferences.json.unreadable-2"), std::string::npos);
      Fill(*store, 4);
      ASSERT_TRUE(store->Flush());
    }
    EXPECT_EQ(ReadBack(), 4);
    EXPECT_EQ(ReadAll(folder_ / "preferences.json.unreadable-2"), garbage);
  }
}

TEST_F(FilePreferencesTest, WillNotOverwriteAnUnreadableFileItCouldNotSetAside) {
  WriteGenerations();
  WriteAll(folder_ / "preferences.json", "not json");
  FaultyFiles files;
  // Armed before Open, unlike in the other tests, because the set-aside happens while opening.
  files.Arm(2, FaultyFiles::Mode::fail);  // lock, read, then the set-aside rename
  auto store = FilePreferences::Open(folder_, files).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("generation"), 1);
  files.Arm(-1, FaultyFiles::Mode::fail);
  // The first flush retries the set-aside, which now works.
  Fill(*store, 5);
  files.Arm(0, FaultyFiles::Mode::fail);  // the retried set-aside fails again
  // Flushing now would replace the only copy of the unreadable text, so the store must refuse
  // until the set-aside works.
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(ReadAll(folder_ / "preferences.json"), "not json");
  files.Arm(-1, FaultyFiles::Mode::fail);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(ReadAll(folder_ / "preferences.json.unreadable-1"), "not json");
}

// Nine files of a JSON suite parsed as a flat object, started the game as a new player and pushed the
// good copy out at the first flush.
TEST_F(FilePreferencesTest, AFileThatParsesButLacksTheRecordGivesWayToThePreviousCopy) {
  // All four are valid flat JSON, so only the record check can reject them: no record twice, a
  // text that the check refuses, and a number where text is needed.
  const std::string cases[] = {"{}", R"({"asd":"sdf"})", R"({"record": "torn"})", R"({"record": 3})"};
  for (const std::string& file : cases) {
    SCOPED_TRACE(file);
    fs::remove_all(folder_);
    WriteGenerations(Kept());
    WriteAll(folder_ / "preferences.json", file);
    {
      auto store = FilePreferences::Open(folder_, Files::Posix(), Kept()).store;
      ASSERT_TRUE(store);
      EXPECT_EQ(store->GetInt("generation"), 1);
      EXPECT_EQ(ReadAll(folder_ / "preferences.json.unreadable-1"), file);
      // Flushed without Fill, so what is written is the generation 1 taken from the previous copy.
      // The .bak must still hold gen1 afterwards and not the rejected file.
      ASSERT_TRUE(store->Flush());
    }
    EXPECT_EQ(ReadBack(), 1);
    EXPECT_NE(ReadAll(folder_ / "preferences.json.bak").find("gen1"), std::string::npos);
  }
  // Without a record in the previous copy either, such a file is a new player's and stays.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  WriteAll(folder_ / "preferences.json", R"({"asd":"sdf"})");
  auto store = FilePreferences::Open(folder_, Files::Posix(), Kept()).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetText("asd"), "sdf");
  EXPECT_FALSE(fs::exists(folder_ / "preferences.json.unreadable-1"));
}

// A named pipe once held the start with no window and no word.
TEST_F(FilePreferencesTest, ANamedPipeOrFolderInPlaceOfAFileIsSetAsideUnread) {
  const auto put = [](const fs::path& at, bool pipe) {
    fs::remove(at);
    if (pipe)
      ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    else
      fs::create_directory(at);
  };
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "a named pipe" : "a folder");
    fs::remove_all(folder_);
    WriteGenerations();
    put(folder_ / "preferences.json", pipe);
    // Drops the messages of the round before, so the search below sees only this Open.
    log_.clear();
    {
      auto store = FilePreferences::Open(folder_).store;  // returns at once: nothing waits on the pipe
      ASSERT_TRUE(store);
      EXPECT_EQ(store->GetInt("generation"), 1);
      EXPECT_NE(
          log_.find(std::string("it is ") + (pipe ? "a named pipe" : "a folder") + ", not a regular file"),
          std::string::npos)
          << log_;
      EXPECT_TRUE(fs::exists(fs::symlink_status(folder_ / "preferences.json.unreadable-1")));
      Fill(*store, 6);
      EXPECT_TRUE(store->Flush());
    }
    EXPECT_EQ(ReadBack(), 6);
    // As the previous copy: a flush moves the current file over a pipe, and sets a folder aside first.
    put(folder_ / "preferences.json.bak", pipe);
    auto store = FilePreferences::Open(folder_).store;
    ASSERT_TRUE(store);
    Fill(*store, 7);
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(fs::is_regular_file(folder_ / "preferences.json.bak"));
  }
}

TEST_F(FilePreferencesTest, AFailedFlushLeavesNoTemporaryAndIsReportedUntilOneSucceeds) {
  WriteGenerations();
  FaultyFiles files;
  auto store = FilePreferences::Open(folder_, files).store;
  ASSERT_TRUE(store);
  Fill(*store, 3);
  // The store stays open throughout. Every failed flush keeps the data unsaved, so the next one
  // starts again from its first operation.
  for (int at = 0; at < 3; ++at) {  // create, write (a full disk), sync of the temporary
    files.Arm(at, FaultyFiles::Mode::fail);
    EXPECT_FALSE(store->Flush()) << at;
    EXPECT_TRUE(store->unsaved());
    EXPECT_FALSE(fs::exists(folder_ / "preferences.json.tmp")) << "operation " << at;
  }
  files.Arm(-1, FaultyFiles::Mode::fail);
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->unsaved());
  store.reset();
  EXPECT_EQ(ReadBack(), 3);
}

TEST_F(FilePreferencesTest, ALinkedFileIsWrittenThroughItsLink) {
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directories(elsewhere);
  WriteAll(elsewhere / "kept.json", R"({"generation": 1, "name": "gen1"})");
  // The target is relative, so it resolves against the folder of the link.
  fs::create_symlink("elsewhere/kept.json", folder_ / "preferences.json");
  for (int g = 2; g <= 3; ++g) {
    auto store = FilePreferences::Open(folder_).store;
    ASSERT_TRUE(store);
    // Generation 2 is found in the second pass only if the first pass wrote to the file that the
    // link leads to.
    EXPECT_EQ(store->GetInt("generation"), g - 1);
    Fill(*store, g);
    ASSERT_TRUE(store->Flush());
  }
  // A rename onto the link's own path would have replaced the link, so the store must work on the
  // target path, which also puts the .bak beside the target.
  EXPECT_TRUE(fs::is_symlink(folder_ / "preferences.json"));
  EXPECT_EQ(ReadBack(), 3);
  EXPECT_NE(ReadAll(elsewhere / "kept.json").find("gen3"), std::string::npos);
  EXPECT_NE(ReadAll(elsewhere / "kept.json.bak").find("gen2"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_ / "preferences.json.bak"));
}

// A link to a device was once followed, and the device itself renamed aside and replaced by the store.
TEST_F(FilePreferencesTest, ALinkToAnythingButARegularFileIsSetAsideAndItsTargetLeftAlone) {
  // A pipe, a folder, and a path whose folder does not exist. The pipe and the folder are made in
  // every round, so all checks below apply to each target.
  for (const char* target : {"pipe", "folder", "nowhere/kept.json"}) {
    SCOPED_TRACE(target);
    fs::remove_all(folder_);
    WriteGenerations();
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder");
    fs::remove(folder_ / "preferences.json");
    fs::create_symlink(target, folder_ / "preferences.json");
    {
      auto store = FilePreferences::Open(folder_).store;
      ASSERT_TRUE(store);
      EXPECT_EQ(store->GetInt("generation"), 1) << "the previous copy in the data folder";
      Fill(*store, 8);
      EXPECT_TRUE(store->Flush());
    }
    EXPECT_EQ(fs::status(folder_ / "pipe").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(folder_ / "folder"));
    EXPECT_TRUE(fs::is_empty(folder_ / "folder"));
    // Following the dangling link must not create the folder it names.
    EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
    EXPECT_EQ(ReadBack(), 8);
  }
}

}  // namespace
}  // namespace platform::prefs
