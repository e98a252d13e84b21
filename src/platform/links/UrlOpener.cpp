/*
 * Starts the system's opener on web and mail addresses and keeps track of what that leaves behind.
 * Open and OpenPrivately both begin with Reap, then check the address, then go to the handler if
 * one is set and otherwise to Spawn. Only an address that was reported as opened enters opened_.
 * Child processes and forwarding pages outlive the call that made them, so they wait in children_
 * and forwardPages_ until a later Reap or the destructor deals with them.
 */
#include "platform/links/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/time/DateTime.h"
#include "platform/links/DeepLinks.h"

extern char** environ;

namespace platform::links {

namespace {
constexpr const char* kOpener = "xdg-open";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}
}  // namespace

UrlOpener& UrlOpener::Get() {
  static UrlOpener opener;
  return opener;
}

bool UrlOpener::IsOpenable(std::string_view url) {
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "mailto:"))
    return false;
  // The lower bound leaves out the space (0x20) as well as control characters, and the upper one
  // DEL and every byte beyond ASCII.
  return std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool UrlOpener::Open(const std::string& url) {
  Reap();
  if (!IsOpenable(url)) {
    engine::base::Log::Warning("Not opened, not a web or mail address: {}", WithoutQuery(url));
    return false;
  }
  const bool opened = handler_ ? handler_(url) : Spawn(url);
  if (opened) opened_.push_back(url);
  return opened;
}

bool UrlOpener::OpenPrivately(const std::string& url) {
  Reap();
  if (!IsOpenable(url) || StartsWith(url, "mailto:")) {
    engine::base::Log::Warning("Not opened, not a web address: {}", WithoutQuery(url));
    return false;
  }
  if (handler_) {  // a stand-in sees the address itself, as the page it forwards to would
    const bool opened = handler_(url);
    if (opened) opened_.push_back(url);
    return opened;
  }
  // The user's runtime folder (mode 0700) where there is one; the file itself is 0600 either way.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An empty variable counts as unset. The X's are the part that mkstemps replaces.
  std::string path = std::string(runtime && *runtime ? runtime : "/tmp") + "/inkcart-page-XXXXXX.html";
  // The 5 is the length of ".html", which must stay behind the replaced part. The name is written
  // back into path, which from here on is the real file.
  const int fd = mkstemps(path.data(), 5);
  if (fd < 0) {
    engine::base::Log::Warning("Not opened, no forwarding page: {}", std::strerror(errno));
    return false;
  }
  // Printable ASCII without quotes or angle brackets is safe inside the attribute as it stands.
  const bool plain =
      std::none_of(url.begin(), url.end(), [](char c) { return c == '"' || c == '<' || c == '>'; });
  const std::string page =
      "<!doctype html><meta charset=\"utf-8\"><meta http-equiv=\"refresh\" content=\"0; url=" +
      (plain ? url : std::string()) + "\"><title>Inkcart</title>\n";
  // An address that is not plain is never written, and a short write counts as a failure.
  const bool written = plain && write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size());
  close(fd);
  // Noted before the outcome is checked, so that the removal below also finds a page that was only
  // partly written.
  forwardPages_.push_back({path, engine::time::Clock::Monotonic()});
  if (!written) {
    RemoveForwardPages(true);
    engine::base::Log::Warning("Not opened, the forwarding page could not be written");
    return false;
  }
  // The process arguments show only the page's path, while opened_ records the real address.
  const bool opened = Spawn("file://" + path);
  if (opened) opened_.push_back(url);
  return opened;
}

void UrlOpener::RemoveForwardPages(bool all) {
  constexpr double kKeepSeconds = 60;  // long enough for a browser to start and read it
  const double now = engine::time::Clock::Monotonic();
  std::erase_if(forwardPages_, [&](const ForwardPage& p) {
    // A page written at 100 stays at 159 and goes from 160 on, at the next Reap.
    if (!all && now - p.at < kKeepSeconds) return false;
    unlink(p.path.c_str());
    return true;
  });
}

UrlOpener::~UrlOpener() { RemoveForwardPages(true); }

bool UrlOpener::Spawn(const std::string& url) {
  std::string program = kOpener, address = url;
  // argv takes writable strings, hence the local copies. They only need to last until posix_spawnp
  // returns.
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::base::Log::Warning("Cannot start {}: {}", kOpener, std::strerror(error));
    return false;
  }
  // True means that the opener was started, not that it showed the page; its exit status is not
  // looked at.
  children_.push_back(child);
  return true;
}

void UrlOpener::Reap() {
  // With WNOHANG, 0 means still running. A process id (just collected) or -1 (nothing to wait for)
  // both take the entry out.
  std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  RemoveForwardPages(false);
}

void UrlOpener::Reset() {
  // Running openers and forwarding pages are left alone, as they still have to be collected.
  handler_ = {};
  opened_.clear();
}

}  // namespace platform::links
