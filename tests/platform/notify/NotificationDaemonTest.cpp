/*
 * Tests notifications from end to end with real programs: a private D-Bus bus, a virtual screen,
 * the dunst daemon and the helper that waits and then shows the message. The fixture starts them
 * in the order they depend on each other and asks dunstctl what is on display. Helper and game
 * agree through a pending file: it holds a token, and a helper whose token is no longer there
 * gives up. Since everything runs in other processes, results are polled with a time limit. One
 * last test needs none of these programs and covers a desktop without a notification service.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/notify/DesktopNotifications.h"
#include "platform/notify/Notifier.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace platform::notify {
namespace {

namespace fs = std::filesystem;

// A child process with its own environment and its output in a file; stopped when the test ends.
struct Child {
  pid_t pid = -1;
  ~Child() { Stop(); }
  void Stop() {
    // Must come first: kill with -1 would signal every process this user may reach, and with 0 the
    // test's own process group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Collects the ended child, so no zombie is left, and makes sure it is gone before the next
    // one is stopped.
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  // The exit status once it has ended within `seconds`; -1 while it runs.
  int WaitFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      // With WNOHANG the call returns 0 at once while the child still runs.
      if (waitpid(pid, &status, WNOHANG) == pid) {
        // The child has been collected and its number may be given to another process, so Stop
        // must not use it again.
        pid = -1;
        // A child ended by a signal has no exit status; 128 keeps it apart from both success and
        // the -1 for "still running".
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
};

std::string Which(const std::string& name) {
  // Looks in fixed folders and not in PATH. An empty result means the tool is missing, and SetUp
  // then skips the test.
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (fs::exists(fs::path(dir) / name)) return (fs::path(dir) / name).string();
  return "";
}

// Generous time-outs: the tests run beside many others on a loaded machine.
bool Eventually(const std::function<bool()>& test, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (test()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  // A file that does not exist yet gives an empty text, so callers can poll for its content
  // without checking for it first.
  s << in.rdbuf();
  return s.str();
}

// A real notification daemon on a private bus and a virtual screen of this test's own.
class NotificationDaemonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"dbus-daemon", "Xvfb", "dunst", "dunstctl"})
      if (Which(tool).empty()) GTEST_SKIP() << tool << " is not installed (see packages.txt)";
    dir = fs::temp_directory_path() / ("inkcart-notify-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Set before the first Spawn, which merges `env` into each child's environment. With its own
    // home and config folder, the daemon does not pick up the user's settings.
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (dir / "bus").string();
    env["HOME"] = dir.string();
    env["XDG_CONFIG_HOME"] = (dir / "config").string();
    Spawn(bus, "dbus-daemon", {"--session", "--nofork", "--address=" + env["DBUS_SESSION_BUS_ADDRESS"]},
          "bus.log");
    // The socket file appears once the bus listens; a client started earlier would find nothing to
    // connect to.
    ASSERT_TRUE(Eventually([this] { return fs::exists(dir / "bus"); })) << Read(dir / "bus.log");
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output, which Spawn sends to the file "display".
    Spawn(screen, "Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"}, "display");
    // The line break shows that the number has been written completely.
    ASSERT_TRUE(Eventually([this] { return Read(dir / "display").find('\n') != std::string::npos; }));
    env["DISPLAY"] = ":" + Read(dir / "display").substr(0, Read(dir / "display").find('\n'));
    Spawn(daemon, "dunst", {"-verbosity", "debug"}, "dunst.log");
    // dunstctl can answer "0" only when the daemon is on the bus, so this also waits for its
    // start.
    ASSERT_TRUE(Eventually([this] {
      return Dunstctl({"count", "displayed"}) == "0";
    })) << Read(dir / "dunst.log");
  }
  void TearDown() override {
    // Stopped in the opposite order of the start, so no program loses the bus or the screen while
    // it still runs.
    helper.Stop();
    daemon.Stop();
    screen.Stop();
    bus.Stop();
    // Runs after a skipped SetUp too, when `dir` has not been set.
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Returns the process through `child` and not as a result, because ASSERT_EQ can be used only in
  // functions that return void.
  void Spawn(Child& child, const std::string& program, const std::vector<std::string>& args,
             const std::string& out) {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
      const std::string var = *e;
      // Inherited variables that `env` also sets are left out, as two entries of the same name
      // would leave open which one counts.
      if (!env.count(var.substr(0, var.find('=')))) vars.push_back(var);
    }
    for (const auto& [k, v] : env) vars.push_back(k + "=" + v);
    std::vector<char*> envp, argv;
    // These pointers lead into the strings of `vars`, so it must not grow from here on. The same
    // goes for `copy` and `argv` below.
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.find('/') == std::string::npos ? Which(program) : program;
    argv.push_back(path.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (dir / out).string();
    // Descriptor 1 goes to the log, emptied at each start, and descriptor 2 follows it, so error
    // messages can be printed when an assertion fails.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    ASSERT_EQ(posix_spawn(&child.pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()), 0)
        << program;
    posix_spawn_file_actions_destroy(&actions);
  }

  // dunstctl's answer, trimmed; empty when it fails.
  std::string Dunstctl(const std::vector<std::string>& args) {
    Child ctl;
    Spawn(ctl, "dunstctl", args, "ctl.out");
    // A dunstctl that hangs gives -1 here and counts as failed; the destructor of `ctl` then stops
    // it.
    if (ctl.WaitFor(20) != 0) return "";
    std::string text = Read(dir / "ctl.out");
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
  }

  NotifierRequest Request(const std::string& token, double delay) {
    // This small script plays the game. It writes the arguments it was started with into "opened",
    // where a test can read how it was launched.
    std::ofstream(dir / "game.sh") << "#!/bin/sh\necho \"$@\" > " << (dir / "opened").string() << "\n";
    // Without the right to execute, the helper could not start the script.
    fs::permissions(dir / "game.sh", fs::perms::owner_all);
    return {.pendingFile = (dir / DesktopNotifications::kPendingFile).string(),
            .token = token,
            .delaySeconds = delay,
            .notification = {"Daily Reminder", "Don't forget to play today!", "daily_reminder"},
            .game = (dir / "game.sh").string(),
            .gameArgs = {"--data-dir", dir.string()}};
  }

  fs::path dir;
  std::map<std::string, std::string> env;
  Child bus, screen, daemon, helper;
};

TEST_F(NotificationDaemonTest, TheHelperShowsItAtItsTimeAndAClickOpensTheGameWithItsIdentifier) {
  NotifierRequest request = Request("first", 0.5);
  // Written before the helper starts, since a helper that does not find its own token ends without
  // showing anything.
  std::ofstream(request.pendingFile) << request.token << "\n";
  Spawn(helper, INKCART_NOTIFIER, request.ToArgs(), "helper.log");
  ASSERT_TRUE(Eventually([this] {
    return Dunstctl({"count", "displayed"}) == "1";
  })) << Read(dir / "helper.log");
  // Invokes the notification's first action, as a click would. "rror" matches both "Error" and
  // "error" in the answer.
  EXPECT_EQ(Dunstctl({"action", "0"}).find("rror"), std::string::npos);
  ASSERT_TRUE(Eventually([this] { return fs::exists(dir / "opened"); })) << Read(dir / "helper.log");
  // The link with the notification's identifier comes after the game's own arguments.
  EXPECT_EQ(Read(dir / "opened"), "--data-dir " + dir.string() + " inkcart://notification/daily_reminder\n");
  EXPECT_EQ(helper.WaitFor(20), 0);  // done once it was clicked
  EXPECT_NE(Read(dir / "dunst.log").find("Daily Reminder"), std::string::npos) << Read(dir / "dunst.log");
}

TEST_F(NotificationDaemonTest, AReplacedHelperEndsWithoutShowingAnything) {
  // The 30 s are longer than the waits of 1 s and 15 s below, so an end within them comes from the
  // new token and not from the notification's time.
  NotifierRequest request = Request("first", 30);
  std::ofstream(request.pendingFile) << request.token << "\n";
  Spawn(helper, INKCART_NOTIFIER, request.ToArgs(), "helper.log");
  EXPECT_EQ(helper.WaitFor(1), -1);  // waiting for its time
  // Another token in the file tells the waiting helper that a newer notification has taken its
  // place.
  std::ofstream(request.pendingFile) << "second\n";
  EXPECT_EQ(helper.WaitFor(15), 0);
  EXPECT_EQ(Dunstctl({"count", "displayed"}), "0");
}

TEST_F(NotificationDaemonTest, TheGameKeepsOneNotificationPendingAndReplacesIt) {
  // The helpers inherit the game's environment: this test's bus and screen. The game itself never talks
  // to the bus here, so its connection cannot outlive the bus.
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY"}) {
    const char* value = std::getenv(name);
    saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    setenv(name, env[name].c_str(), 1);
  }
  Request("unused", 0);  // writes the stand-in game
  // The function passed last answers for the notification service, so the game need not ask the
  // bus whether there is one.
  DesktopNotifications game(dir.string(), (dir / "game.sh").string(), INKCART_NOTIFIER,
                            [](std::string&) { return true; });
  game.Schedule({"League finished", "Come and see results!", "league_finished"}, 0);
  EXPECT_TRUE(Eventually([this] { return Dunstctl({"count", "displayed"}) == "1"; }));
  game.Schedule({"Daily Reminder", "Don't forget to play today!", "daily_reminder"}, 0);
  // The first helper closes its notification, which the daemon keeps in its history; the second shows.
  EXPECT_TRUE(
      Eventually([this] { return Dunstctl({"history"}).find("League finished") != std::string::npos; }));
  // Still one and not two: the second notification took the place of the first.
  EXPECT_TRUE(Eventually([this] { return Dunstctl({"count", "displayed"}) == "1"; }));
  // Has to take back a notification that is already on the screen, not just one that is still
  // waiting.
  game.CancelAll();
  EXPECT_TRUE(Eventually([this] { return Dunstctl({"count", "displayed"}) == "0"; }));
  EXPECT_NE(Dunstctl({"history"}).find("Daily Reminder"), std::string::npos);
  // A variable that was not set before is removed again, not left empty.
  for (const auto& [name, value] : saved)
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
}

TEST(DesktopNotificationsTest, WithoutANotificationServiceNothingIsScheduled) {
  const fs::path dir = fs::temp_directory_path() / ("inkcart-noservice-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // A copy, since setenv may change the text `saved` points to; afterwards `saved` only tells
  // whether there was a value.
  const std::string before = saved ? saved : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (dir / "nobody").string()).c_str(), 1);
  // No function is passed in here, unlike in the test above, so the class has to find out by
  // itself that nobody answers at this address.
  DesktopNotifications notifications(dir.string(), "/bin/true", "/bin/true");
  notifications.Schedule({"Daily Reminder", "Don't forget to play today!", "daily_reminder"}, 300);
  // Schedule gives no result, so the missing pending file is the sign that nothing was planned.
  EXPECT_FALSE(fs::exists(dir / DesktopNotifications::kPendingFile));
  if (saved)
    setenv("DBUS_SESSION_BUS_ADDRESS", before.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform::notify
