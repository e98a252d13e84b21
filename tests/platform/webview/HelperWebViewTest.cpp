/*
 * Runs the real helper process behind HelperWebView against a small HTTP server on loopback and
 * checks the events it sends back; a separate test puts text through the line protocol alone. The
 * fixture collects events by polling: WaitFor adds them to one growing list and moves a cursor
 * past each match. The page tests wait for ready before their first load.
 */
#include "platform/webview/HelperWebView.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/webview/HelperProtocol.h"

extern char** environ;

namespace platform::webview {
namespace {

using Kind = WebViewBackend::EventKind;

TEST(HelperProtocolTest, AnyTextSurvivesALine) {
  // These are the texts a line format can break on: real line breaks, a backslash followed by the
  // letter n that must not come back as a line break, and a backslash at the very end.
  for (const std::string text : {"", "plain", "two\nlines\r\n", "back\\slash\\n", "trailing\\"}) {
    const std::string line = protocol::Line("message", text);
    ASSERT_EQ(line.find('\n'), line.size() - 1) << text;
    const auto parsed = protocol::Parse(std::string_view(line).substr(0, line.size() - 1));
    EXPECT_EQ(parsed.verb, "message");
    EXPECT_EQ(parsed.payload, text);
  }
}

// A loopback port that nothing listens on: bound, read and let go.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 from the zero initialisation, which asks the kernel to pick a free one;
  // getsockname then reads which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

// Found beside the running binary, so the working directory does not matter.
std::filesystem::path Helper() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / HelperWebView::kHelperName;
}

// A page server on loopback and, when there is no display, a virtual one of the test's own.
class HelperWebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp before the server thread exists, and TearDown still runs,
    // hence its joinable() and display checks.
    if (!std::filesystem::exists(Helper())) GTEST_SKIP() << "built without WebKitGTK";
    if (!std::getenv("DISPLAY") && !StartDisplay()) GTEST_SKIP() << "no display and no Xvfb";
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html><body onload=\"window.inkcart.postMessage('hello')\">page</body></html>",
                      "text/html");
    });
    server.Get("/close", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html><body onload=\"window.inkcart.postMessage('close_webview')\"></body></html>",
                      "text/html");
    });
    port = server.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    // The view goes first, while the server and display it uses are still there. The server must
    // be stopped before the join, or the join would wait for ever.
    view.reset();
    server.stop();
    if (serving.joinable()) serving.join();
    if (display > 0) {
      // Only a display started by this fixture is ended. DISPLAY is cleared as well, so that the
      // next SetUp starts a new one instead of trusting the name of a dead one.
      kill(display, SIGTERM);
      waitpid(display, nullptr, 0);
      unsetenv("DISPLAY");
    }
  }
  bool StartDisplay() {
    // The process id spreads parallel runs over the numbers 90 to 589: pid 1234 gives 90 + 234,
    // display :324.
    const std::string name = ":" + std::to_string(90 + getpid() % 500);
    std::string program = "Xvfb";
    std::string arg = name;
    char* argv[] = {program.data(), arg.data(), nullptr};
    if (posix_spawnp(&display, "Xvfb", nullptr, nullptr, argv, environ) != 0) return false;
    setenv("DISPLAY", name.c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // With WNOHANG, 0 means the child is still running. Its pid would mean that Xvfb has already
    // quit, for instance because the number was taken.
    return waitpid(display, nullptr, WNOHANG) == 0;
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  // The next event of `kind` after the last one found, polling up to 30 s for it.
  bool WaitFor(Kind kind, std::string* text = nullptr) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      // Events already collected are searched before polling again, so one that arrived in the
      // same batch as an earlier match is still found. Events of other kinds are passed for good:
      // a later call does not go back to them, so tests must wait in order of arrival.
      for (; next < seen.size(); ++next)
        if (seen[next].kind == kind) {
          if (text) *text = seen[next].text;
          ++next;
          return true;
        }
      if (std::chrono::steady_clock::now() > until) return false;
      view->Poll([&](const WebViewBackend::Event& e) { seen.push_back(e); });
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  httplib::Server server;
  std::thread serving;
  int port = 0;
  pid_t display = 0;
  std::unique_ptr<HelperWebView> view;
  std::vector<WebViewBackend::Event> seen;  // every event so far
  size_t next = 0;                          // of seen, where the next search starts
};

TEST_F(HelperWebViewTest, LoadsAPageAndCarriesItsMessages) {
  view = HelperWebView::Start(Helper().string());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor(Kind::ready));
  view->Load(Url("/"));
  std::string text;
  ASSERT_TRUE(WaitFor(Kind::message, &text));  // the page's onload comes before the end of the load
  EXPECT_EQ(text, "hello");
  ASSERT_TRUE(WaitFor(Kind::loaded, &text));
  EXPECT_EQ(text, Url("/"));
  view->Evaluate("window.inkcart.postMessage('ua=' + navigator.userAgent);");
  ASSERT_TRUE(WaitFor(Kind::message, &text));
  EXPECT_EQ(text.rfind("ua=Mozilla", 0), 0u) << text;

  view->Load(Url("/close"));
  ASSERT_TRUE(WaitFor(Kind::message, &text));
  EXPECT_EQ(text, "close_webview");
}

// A missing page is "loaded" by the engine; the helper tells its status first. A refused one fails.
TEST_F(HelperWebViewTest, ReportsHttpErrorsAndFailedLoads) {
  view = HelperWebView::Start(Helper().string());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor(Kind::ready));
  view->Load(Url("/missing"));
  std::string text;
  ASSERT_TRUE(WaitFor(Kind::httpError, &text));
  EXPECT_EQ(text, "404 " + Url("/missing"));
  ASSERT_TRUE(WaitFor(Kind::loaded));

  view->Load("http://127.0.0.1:" + std::to_string(FreePort()) + "/");
  ASSERT_TRUE(WaitFor(Kind::error));
}

TEST_F(HelperWebViewTest, AHelperThatCannotStartIsGone) {
  // This program exits at once without a word of the protocol. Start still returns a view, and the
  // failure arrives as an event.
  view = HelperWebView::Start("/bin/false");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitFor(Kind::gone));
  view->Load(Url("/"));  // swallowed, no signal
}

}  // namespace
}  // namespace platform::webview
