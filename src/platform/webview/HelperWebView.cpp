/*
 * Runs the web page in a separate helper process and talks to it over a socket pair, in the lines
 * of HelperProtocol.h. Requests are written on the caller's thread, while a reader thread splits
 * the helper's output into lines, maps known verbs to events and queues them under mutex_. Poll
 * hands the queue out on the thread that calls it, so deliver does not run on the reader. The end
 * of the stream arrives as a last event of kind gone.
 */
#include "platform/webview/HelperWebView.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "platform/webview/HelperProtocol.h"

extern char** environ;

namespace platform::webview {

namespace {

using engine::base::Log;
using Kind = WebViewBackend::EventKind;

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

Kind KindOf(const std::string& verb, bool& known) {
  static const std::pair<const char*, Kind> kinds[] = {
      {"ready", Kind::ready},     {"started", Kind::started}, {"loaded", Kind::loaded},
      {"message", Kind::message}, {"error", Kind::error},     {"httperror", Kind::httpError},
      {"hooked", Kind::hooked},   {"cookies", Kind::cookies}};
  for (const auto& [name, kind] : kinds)
    if (verb == name) return known = true, kind;
  // Kind::error is only a filler for an unknown verb; known tells the caller to drop the line.
  known = false;
  return Kind::error;
}

unsigned long& HostWindow() {
  static unsigned long host = 0;
  return host;
}

}  // namespace

void HelperWebView::SetHostWindow(unsigned long x11Id) { HostWindow() = x11Id; }

std::unique_ptr<HelperWebView> HelperWebView::Start() {
  const auto program = ExecutableFolder() / kHelperName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(program, error)) {
    Log::Info("Web page: no helper at {}", program.string());
    return nullptr;
  }
  return Start(program.string());
}

// The helper gets one end of a socket pair as its standard input and output; the program is run
// directly, never through a shell.
std::unique_ptr<HelperWebView> HelperWebView::Start(const std::string& program) {
  int ends[2];
  // SOCK_CLOEXEC closes both ends in the started program, but the dup2 copies do not inherit the
  // flag, so the helper holds the socket only as its standard input and output.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    Log::Error("Web page: no socket pair for the helper");
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::string path = program;
  std::string flag = "--parent", host = std::to_string(HostWindow());
  char* argv[] = {path.data(), flag.data(), host.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The helper has its own copies; if the game kept this end open, the reader would not see the
  // stream end when the helper exits.
  close(ends[1]);
  if (failed != 0) {
    Log::Error("Web page: the helper {} did not start ({})", program, failed);
    close(ends[0]);
    return nullptr;
  }
  return std::unique_ptr<HelperWebView>(new HelperWebView(pid, ends[0]));
}

HelperWebView::HelperWebView(int pid, int socket) : pid_(pid), socket_(socket) {
  reader_ = std::thread([this] { Read(); });
}

HelperWebView::~HelperWebView() {
  // The order matters: quit goes out while the socket still works, shutdown makes recv return, and
  // the descriptor is closed only after the join, so the reader cannot use a closed one.
  Send(protocol::Line("quit"));
  shutdown(socket_, SHUT_RDWR);  // ends the reader's wait
  reader_.join();
  close(socket_);
  // A helper that does not leave within a second is stopped.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // WNOHANG gives 0 while the helper still runs; once it has exited, the same call reaps it.
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void HelperWebView::SetMargins(int left, int top, int right, int bottom) {
  Send(protocol::Line("margins", fmt::format("{} {} {} {}", left, top, right, bottom)));
}

void HelperWebView::SetTextZoom(int percent) { Send(protocol::Line("zoom", std::to_string(percent))); }
void HelperWebView::Load(const std::string& url) { Send(protocol::Line("load", url)); }
void HelperWebView::SetVisible(bool visible) { Send(protocol::Line(visible ? "show" : "hide")); }
void HelperWebView::Evaluate(const std::string& script) { Send(protocol::Line("eval", script)); }

void HelperWebView::Poll(const std::function<void(const Event&)>& deliver) {
  std::deque<Event> events;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that deliver runs without the lock: it may take its time while the reader
    // goes on queuing.
    events.swap(events_);
  }
  for (const auto& e : events) deliver(e);
}

// A helper that has gone swallows requests; its end is reported by the reader.
void HelperWebView::Send(const std::string& line) {
  size_t sent = 0;
  while (sent < line.size()) {
    // send may take only part of the line, so the loop continues from there. MSG_NOSIGNAL turns a
    // write to a gone helper into an error instead of SIGPIPE, which by default would end the
    // game.
    const ssize_t n = send(socket_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

void HelperWebView::Read() {
  std::string buffer;
  char chunk[4096];
  for (;;) {
    const ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    buffer.append(chunk, static_cast<size_t>(n));
    // A chunk may hold several lines or end inside one: after "loaded a", a newline and "mess",
    // the first line is parsed and "mess" waits in buffer for the next chunk.
    for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
      const auto parsed = protocol::Parse(std::string_view(buffer).substr(0, end));
      bool known = false;
      const Kind kind = KindOf(parsed.verb, known);
      if (known) Push({kind, parsed.payload});
    }
  }
  Push({Kind::gone, "The page's helper stopped"});
}

void HelperWebView::Push(Event event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

}  // namespace platform::webview
