#include "platform/links/LinkInbox.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/time/DateTime.h"

namespace platform::links {

namespace {

using engine::base::Log;

bool Address(const std::string& text, sockaddr_un& address) {
  if (text.size() >= sizeof(address.sun_path)) return false;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

// The socket's path as an address fits: the path itself, else (a deep data folder) the same file
// through the process's handle of its folder. `folderFd` is opened then, and must stay open while the
// address is used.
bool AddressOf(const std::filesystem::path& folder, sockaddr_un& address, int& folderFd) {
  folderFd = -1;
  if (Address((folder / LinkInbox::kFileName).string(), address)) return true;
  folderFd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return false;
  const std::string viaHandle = "/proc/self/fd/" + std::to_string(folderFd) + "/" + LinkInbox::kFileName;
  if (Address(viaHandle, address)) return true;
  close(folderFd);
  folderFd = -1;
  return false;
}

// A connected stream socket to the folder's inbox, or -1.
int Connect(const std::filesystem::path& folder) {
  sockaddr_un address;
  int folderFd = -1;
  if (!AddressOf(folder, address, folderFd)) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    fd = -1;
  }
  if (folderFd >= 0) close(folderFd);
  return fd;
}

bool SameUser(int client) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

LinkInbox::~LinkInbox() { Close(); }

bool LinkInbox::Open(const std::filesystem::path& folder, std::string* error) {
  Close();
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    if (fd_ >= 0) close(fd_);
    if (folderFd_ >= 0) close(folderFd_);
    fd_ = folderFd_ = -1;
    return false;
  };
  const std::filesystem::path path = folder / kFileName;
  sockaddr_un address;
  if (!AddressOf(folder, address, folderFd_))
    return fail("the data folder's path is too long for a link socket, and the folder cannot be opened");
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0) {
    if (!S_ISSOCK(info.st_mode)) return fail(path.string() + " is in the way of the link socket");
    if (const int other = Connect(folder); other >= 0) {
      close(other);
      return fail("another game already takes links on this data folder");
    }
    unlink(path.c_str());  // left by a game that ended without closing it
  }
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return fail(std::string("no link socket: ") + std::strerror(errno));
  const mode_t mask = umask(0077);  // the owner alone may connect
  const bool bound = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  umask(mask);
  if (!bound || listen(fd_, 8) != 0) return fail(std::string("no link socket: ") + std::strerror(errno));
  if (folderFd_ >= 0) {  // bound: the handle is no longer needed
    close(folderFd_);
    folderFd_ = -1;
  }
  path_ = path;
  return true;
}

void LinkInbox::Close() {
  for (Sender& s : senders_) close(s.fd);
  senders_.clear();
  if (folderFd_ >= 0) close(folderFd_);
  folderFd_ = -1;
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
  unlink(path_.c_str());
  path_.clear();
}

void LinkInbox::Poll(const std::function<void(const std::string&)>& deliver) {
  if (fd_ < 0) return;
  const double now = engine::time::Clock::Monotonic();
  while (senders_.size() < kMaxSenders) {
    const int client = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0) break;  // nothing more waits (or a passing error: next frame)
    if (!SameUser(client)) {
      Log::Warning("Deep link refused: the sender is another user");
      close(client);
      continue;
    }
    senders_.push_back({client, {}, now});
  }
  std::vector<std::string> links;
  std::erase_if(senders_, [&](Sender& s) {
    if (!Read(s, now, links)) return false;
    close(s.fd);
    return true;
  });
  for (const std::string& link : links) deliver(link);  // after the loop: a handler may poll again
}

// A sender writes its link and closes its side; each frame takes what has arrived so far.
bool LinkInbox::Read(Sender& s, double now, std::vector<std::string>& links) {
  char buffer[1024];
  for (;;) {
    const ssize_t n = read(s.fd, buffer, sizeof(buffer));
    if (n > 0) {
      s.text.append(buffer, static_cast<size_t>(n));
      if (s.text.size() > kMaxLink + 2) {  // room for a line end
        Log::Warning("Deep link refused: more than {} bytes", kMaxLink);
        return true;
      }
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (now - s.since <= kSenderSeconds) return false;
      Log::Warning("Deep link refused: the sender took more than {} s", kSenderSeconds);
      return true;
    }
    break;  // the end of the link, or the sender is gone
  }
  std::string text = std::move(s.text);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.empty()) return true;  // a start that only looked whether a game listens
  if (const std::string why = LinkRefusal(text); !why.empty())
    Log::Warning("Deep link refused: {}", why);
  else
    links.push_back(std::move(text));
  return true;
}

bool LinkInbox::Send(const std::filesystem::path& folder, const std::string& url) {
  const int fd = Connect(folder);
  if (fd < 0) return false;
  size_t sent = 0;
  while (sent < url.size()) {
    const ssize_t n = send(fd, url.data() + sent, url.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  shutdown(fd, SHUT_WR);
  close(fd);
  return sent == url.size();
}

bool LinkInbox::Listening(const std::filesystem::path& folder) {
  const int fd = Connect(folder);
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace platform::links
