/*
 * Tests how a second start of the game passes its link to the one already running, over a Unix
 * socket in the data folder. Send connects and delivers, Open claims the folder, and Poll hands
 * over the links that have arrived complete, without waiting for the rest. Most tests go through
 * Send and Drain; some speak to the socket directly to act as a slow sender or an ended game. The
 * last one follows a link the other way, from an Android intent to the system's opener.
 */
#include "platform/links/LinkInbox.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/android/Bridge.h"
#include "platform/links/UrlOpener.h"
#include "support/TempDir.h"

namespace platform::links {
namespace {

std::vector<std::string> Drain(LinkInbox& inbox) {
  std::vector<std::string> got;
  // A single Poll, so the result holds only the links that were complete at this moment.
  inbox.Poll([&](const std::string& url) { got.push_back(url); });
  return got;
}

TEST(LinkInboxTest, ASecondStartHandsItsLinkToTheGameOnTheFolder) {
  support::TempDir dir;
  EXPECT_FALSE(LinkInbox::Send(dir.path(), "inkcart://x")) << "nobody listens yet";
  LinkInbox inbox;
  ASSERT_TRUE(inbox.Open(dir.path()));
  EXPECT_TRUE(LinkInbox::Send(dir.path(), "inkcart://a?reward=true"));
  // The line end is cut on the way, although IsPlainLink refuses a link that still has one.
  EXPECT_TRUE(LinkInbox::Send(dir.path(), "inkcart://b\n"));
  EXPECT_EQ(Drain(inbox), (std::vector<std::string>{"inkcart://a?reward=true", "inkcart://b"}));
  // Each link is handed over once; a second poll finds nothing.
  EXPECT_TRUE(Drain(inbox).empty());

  LinkInbox second;
  std::string error;
  // The folder belongs to the first inbox until it is closed, so the refusal has to say that a
  // game is already there.
  EXPECT_FALSE(second.Open(dir.path(), &error));
  EXPECT_NE(error.find("already"), std::string::npos) << error;
  inbox.Close();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / LinkInbox::kFileName));
}

TEST(LinkInboxTest, MessagesThatAreNoLinkAreDroppedWhole) {
  support::TempDir dir;
  LinkInbox inbox;
  ASSERT_TRUE(inbox.Open(dir.path()));
  // Send reports only that the message was delivered. Whether the link is accepted is decided on
  // the receiving side, so these return true although nothing comes out of the poll.
  EXPECT_TRUE(LinkInbox::Send(dir.path(), std::string(LinkInbox::kMaxLink + 10, 'a')));
  EXPECT_TRUE(LinkInbox::Send(dir.path(), "inkcart://a b"));
  EXPECT_TRUE(LinkInbox::Send(dir.path(), ""));
  EXPECT_TRUE(Drain(inbox).empty());
}

// A connection that trickled a byte each 50 ms once held the game still for 11 s: every read waited.
TEST(LinkInboxTest, ASlowSenderNeverHoldsAPollAndOneTooSlowOrTooLongIsDropped) {
  support::TempDir dir;
  // With a virtual clock the sender's time limit can be passed by Advance, without a real wait.
  engine::time::Clock::SetVirtual(engine::time::DateTime::FromUnixSeconds(1'800'000'000));
  LinkInbox inbox;
  ASSERT_TRUE(inbox.Open(dir.path()));
  const auto dial = [&] {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (dir.path() / LinkInbox::kFileName).c_str());
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    return fd;
  };
  // Three raw connections: one that ends late but in time, one that never ends and one that sends
  // twice the allowed length.
  const int slow = dial(), stalled = dial(), flood = dial();
  ASSERT_EQ(write(slow, "inkcart://", 10), 10);
  ASSERT_EQ(write(stalled, "inkcart://never", 15), 15);
  const std::string big(LinkInbox::kMaxLink * 2, 'a');
  // This much fits into the socket's buffer, so the write returns before the inbox has read
  // anything.
  ASSERT_EQ(write(flood, big.data(), big.size()), static_cast<ssize_t>(big.size()));
  EXPECT_TRUE(Drain(inbox).empty()) << "nothing has ended yet, and nothing waits for it";
  EXPECT_TRUE(LinkInbox::Send(dir.path(), "inkcart://quick"));
  EXPECT_EQ(Drain(inbox), std::vector<std::string>{"inkcart://quick"}) << "others pass the slow ones";
  ASSERT_EQ(write(slow, "late", 4), 4);
  // The end of the sender's stream marks the end of the link. Until then the inbox keeps the first
  // part, and the two writes come out joined as one link.
  shutdown(slow, SHUT_WR);
  // Half the limit has passed, so the slow sender is still in time. The next Advance brings the
  // total to one and a half limits, which is too much for the stalled one.
  engine::time::Clock::Advance(LinkInbox::kSenderSeconds / 2);
  EXPECT_EQ(Drain(inbox), std::vector<std::string>{"inkcart://late"});
  engine::time::Clock::Advance(LinkInbox::kSenderSeconds);
  EXPECT_TRUE(Drain(inbox).empty());
  char byte = 0;
  // Reading 0 bytes means that the other side has closed the connection.
  EXPECT_EQ(read(stalled, &byte, 1), 0) << "the stalled sender was dropped";
  for (const int fd : {slow, stalled, flood}) close(fd);
  EXPECT_TRUE(Drain(inbox).empty());
  // The clock is shared by the whole process, so later tests need the real one back.
  engine::time::Clock::UseReal();
}

TEST(LinkInboxTest, ADataFolderTooDeepForASocketAddressStillTakesLinks) {
  support::TempDir dir;
  // A Unix socket address has room for only 108 bytes of path on Linux, so a path of 200 or more
  // does not fit into it directly.
  std::filesystem::path deep = dir.path();
  while (deep.string().size() < 200) deep /= "a-rather-long-folder-name";
  std::filesystem::create_directories(deep);
  LinkInbox inbox;
  std::string error;
  ASSERT_TRUE(inbox.Open(deep, &error)) << error;
  // The socket must still appear in the deep folder itself, as that is where Send and a second
  // Open look for it.
  EXPECT_TRUE(std::filesystem::exists(deep / LinkInbox::kFileName));
  EXPECT_TRUE(LinkInbox::Listening(deep));
  EXPECT_TRUE(LinkInbox::Send(deep, "inkcart://deep"));
  EXPECT_EQ(Drain(inbox), std::vector<std::string>{"inkcart://deep"});
  LinkInbox second;
  EXPECT_FALSE(second.Open(deep, &error));
  EXPECT_NE(error.find("already"), std::string::npos) << error;
}

// A 120 kB link was taken at a cold start while a forwarded one over 4 KiB was refused.
TEST(LinkInboxTest, OneLimitForEveryLinkWithItsReason) {
  struct Case {
    std::string link;
    const char* why;  // a part of the reason; empty: taken
  };
  // The limit is inclusive: 4096 bytes are taken and 4097 are refused.
  const Case cases[] = {{"inkcart://a", ""},
                        {std::string(kMaxLinkBytes, 'a'), ""},
                        {std::string(kMaxLinkBytes + 1, 'a'), "more than 4096"},
                        {std::string(120'000, 'a'), "more than 4096"},
                        {"inkcart://a b", "printable"},
                        {"inkcart://a\n", "printable"},
                        {"", "empty"}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlainLink(c.link), std::string(c.why).empty()) << c.link.size();
    // An empty `why` is found in any text, so this check concerns the refused links; the taken
    // ones are settled by the check before it.
    EXPECT_NE(LinkRefusal(c.link).find(c.why), std::string::npos) << LinkRefusal(c.link);
  }
}

TEST(LinkInboxTest, ASocketLeftByAnEndedGameIsReplacedAndAFileIsNot) {
  support::TempDir dir;
  const auto path = dir.path() / LinkInbox::kFileName;
  {  // a game that died: its socket stays behind, bound to nobody
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Closing the descriptor does not delete the file that bind made. What stays looks like a
    // socket in use, but connecting to it fails.
    close(fd);
  }
  LinkInbox inbox;
  ASSERT_TRUE(inbox.Open(dir.path()));
  EXPECT_TRUE(LinkInbox::Send(dir.path(), "inkcart://a"));
  EXPECT_EQ(Drain(inbox).size(), 1u);

  support::TempDir other;
  std::ofstream(other.path() / LinkInbox::kFileName) << "mine";
  std::string error;
  EXPECT_FALSE(inbox.Open(other.path(), &error));
  EXPECT_TRUE(std::filesystem::exists(other.path() / LinkInbox::kFileName)) << "a file is never removed";
}

TEST(LinkInboxTest, ABrowsableIntentReachesTheSystemOpenerAndFailsWithoutOne) {
  auto& opener = UrlOpener::Get();
  std::vector<std::string> spawned;
  bool works = true;
  // Takes the place of the system's opener, so no browser starts. It refers to local variables,
  // which is why the test ends with Reset.
  opener.SetHandler([&](const std::string& url) {
    spawned.push_back(url);
    return works;
  });
  auto& bridge = android::Bridge::Get();
  // The chain of bridge calls that opens a web page: parse the address, build a view intent, then
  // start it from the current activity.
  auto start = [&](const std::string& url) {
    auto uri = bridge.CallStatic("android.net.Uri", "parse", {url});
    auto intent = bridge.New("android.content.Intent", {std::string("android.intent.action.VIEW"), uri});
    android::Bridge::Call(intent, "addCategory", {std::string("android.intent.category.BROWSABLE")});
    android::Bridge::Call(intent, "setFlags", {int64_t{0x10000001}});
    auto activity = bridge.GetStatic("app.inkcart.GameActivity", "currentActivity");
    android::Bridge::Call(activity, "startActivity", {intent});
  };
  start("https://rewards.example.com/link-account?a=1");
  EXPECT_EQ(spawned, std::vector<std::string>{"https://rewards.example.com/link-account?a=1"});
  // Refused before the handler is asked: `spawned` later counts two addresses, and both are https.
  EXPECT_THROW(start("file:///etc/passwd"), android::BridgeError);
  works = false;
  // The handler is asked but reports failure, which the caller gets as a BridgeError. The address
  // counts as tried (2 in `spawned`) but not as opened (1).
  EXPECT_THROW(start("https://example.com"), android::BridgeError);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(opener.Opened().size(), 1u);
  opener.Reset();
}

}  // namespace
}  // namespace platform::links
