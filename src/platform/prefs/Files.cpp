/*
 * Does the preference store's file work directly on POSIX calls, leaving the reason for a failure
 * in errno. PosixFiles keeps no state, so one shared instance serves everyone, and a global
 * pointer can put another implementation in its place. Reading is a free function, usable without
 * a Files object, that checks the opened descriptor before it takes any bytes.
 */
#include "platform/prefs/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform::prefs {
namespace {

class PosixFiles final : public Files {
 public:
  std::optional<std::string> Read(const std::string& path) override { return ReadRegularFile(path); }
  int OpenForWrite(const std::string& path) override {
    // Truncates at once, so the old content is lost before the first write; a file that must
    // survive needs a temporary beside it.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  bool Write(int fd, std::string_view bytes) override {
    // One call may take only part: if 4096 of 10000 bytes go out, the loop continues with the
    // other 5904. An interrupted call is repeated.
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  bool Sync(int fd) override { return ::fsync(fd) == 0; }
  bool Close(int fd) override { return ::close(fd) == 0; }
  bool Rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  bool RenameNoReplace(const std::string& from, const std::string& to) override {
    // The kernel tests and renames in one step, so no file can appear at `to` in between.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
  }
  bool Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
  bool SyncFolder(const std::string& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Syncing a file does not cover its name; a rename is durable only once the folder is synced.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
  }
  int Lock(const std::string& path) override {
    // The lock belongs to this open file, so a second Lock in the same process is refused too.
    // Close-on-exec keeps a started program from inheriting it and holding it after the game ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Closing may change errno, which tells the caller whether the lock was taken or the call
      // failed.
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return -1;
    }
    return fd;
  }
  void Unlock(int handle) override {
    if (handle >= 0) ::close(handle);  // closing drops the flock
  }
};

// Not owned: it must stay alive until another is set.
Files* g_default = nullptr;

}  // namespace

Files& Files::Posix() {
  static PosixFiles files;
  return files;
}

Files& Files::Default() { return g_default ? *g_default : Posix(); }
void Files::SetDefault(Files* files) { g_default = files; }

std::string KindOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "nothing";
  if (S_ISREG(info.st_mode)) return "a regular file";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISFIFO(info.st_mode)) return "a named pipe";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "a device";
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::string* why, size_t maxBytes) {
  // Sets errno last, because closing the file or building the text may change it.
  const auto fail = [&](int error, std::string text) -> std::optional<std::string> {
    if (why) *why = std::move(text);
    errno = error;
    return std::nullopt;
  };
  // Non-blocking, so that opening a named pipe with no writer returns at once; fstat then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return fail(error, std::strerror(error));
  }
  struct stat info {};
  // Asks the descriptor, not the path, so what is checked is what gets read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(kNotAFile, "it is " + KindOf(path) + ", not a regular file");
  }
  std::string out;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return fail(error, std::strerror(error));
    }
    out.append(buffer, static_cast<size_t>(n));
    // Checked after each chunk: exactly `maxBytes` passes, while with a limit of 10000 a longer
    // file is refused once the second 8192-byte chunk is in.
    if (out.size() > maxBytes) {
      ::close(fd);
      return fail(EFBIG, "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
  }
  ::close(fd);
  return out;
}

}  // namespace platform::prefs
