#pragma once
#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::prefs {

// The file operations of the preference store, one call each, so that tests can fail (or stop the process
// at) any one of them. Each returns false or nullopt with errno set on failure.
class Files {
 public:
  virtual ~Files() = default;

  // Whole-file read of a regular file; nullopt when missing (errno ENOENT) or unreadable. A named pipe,
  // socket, device or folder in its place is never waited on: it fails with errno kNotAFile.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // Creates or truncates; returns a descriptor or -1.
  virtual int OpenForWrite(const std::string& path) = 0;
  virtual bool Write(int fd, std::string_view bytes) = 0;
  virtual bool Sync(int fd) = 0;
  virtual bool Close(int fd) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Fails with EEXIST instead of replacing an existing `to`.
  virtual bool RenameNoReplace(const std::string& from, const std::string& to) = 0;
  virtual bool SyncFolder(const std::string& folder) = 0;
  // Removes a file (a temporary left by a failed write).
  virtual bool Remove(const std::string& path) = 0;
  // An exclusive advisory lock held until Unlock; -1 when another holder has it (errno EWOULDBLOCK).
  virtual int Lock(const std::string& path) = 0;
  virtual void Unlock(int handle) = 0;

  // The real file system.
  static Files& Posix();
  // What the game's store uses: Posix() unless a test tool put a stand-in in its place (null: Posix()).
  static Files& Default();
  static void SetDefault(Files* files);
};

// errno of a read that found something other than a regular file at the path.
inline constexpr int kNotAFile = EINVAL;

// What stands at a path, for a message: "a named pipe", "a folder", "a socket", "a device", "a regular
// file", "nothing" (following links).
std::string KindOf(const std::string& path);

// Reads a whole regular file without ever waiting on what stands in its place; at most `maxBytes`.
// Nullopt with `why` set (naming the path's kind where that is the reason) otherwise.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string* why = nullptr,
                                           size_t maxBytes = size_t{1} << 30);

}  // namespace platform::prefs
