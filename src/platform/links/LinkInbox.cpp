#include "platform/links/LinkInbox.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "platform/links/DeepLinks.h"

namespace platform::links {

namespace {

using engine::base::Log;

bool Address(const std::filesystem::path& path, sockaddr_un& address) {
  const std::string text = path.string();
  if (text.size() >= sizeof(address.sun_path)) return false;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

// A connected stream socket to the path, or -1.
int Connect(const std::filesystem::path& path) {
  sockaddr_un address;
  if (!Address(path, address)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return -1;
  }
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
    fd_ = -1;
    return false;
  };
  const std::filesystem::path path = folder / kFileName;
  sockaddr_un address;
  if (!Address(path, address)) return fail("the data folder's path is too long for a link socket");
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0) {
    if (!S_ISSOCK(info.st_mode)) return fail(path.string() + " is in the way of the link socket");
    if (const int other = Connect(path); other >= 0) {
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
  path_ = path;
  return true;
}

void LinkInbox::Close() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
  unlink(path_.c_str());
  path_.clear();
}

void LinkInbox::Poll(const std::function<void(const std::string&)>& deliver) {
  if (fd_ < 0) return;
  while (true) {
    const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;  // nothing more waits (or a passing error: next frame)
    Take(client, deliver);
    close(client);
  }
}

// The sender writes the link and closes its side before we look, so the read ends at once; the
// timeout only bounds a sender that stalls.
void LinkInbox::Take(int client, const std::function<void(const std::string&)>& deliver) {
  if (!SameUser(client)) {
    Log::Warning("Deep link refused: the sender is another user");
    return;
  }
  timeval timeout{0, 100 * 1000};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  std::string text;
  char buffer[1024];
  while (text.size() <= kMaxLink) {
    const ssize_t n = read(client, buffer, sizeof(buffer));
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.size() > kMaxLink || !IsPlainLink(text)) {
    Log::Warning("Deep link refused: not one line of plain text under {} bytes", kMaxLink);
    return;
  }
  deliver(text);
}

bool LinkInbox::Send(const std::filesystem::path& folder, const std::string& url) {
  const int fd = Connect(folder / kFileName);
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

}  // namespace platform::links
