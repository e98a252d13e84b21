#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::prefs {

// The file operations of the preference store, one call each, so that tests can fail (or stop the process
// at) any one of them. Each returns false or nullopt with errno set on failure.
class Files {
 public:
  virtual ~Files() = default;

  // Whole-file read; nullopt when missing (errno ENOENT) or unreadable.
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
  // An exclusive advisory lock held until Unlock; -1 when another holder has it (errno EWOULDBLOCK).
  virtual int Lock(const std::string& path) = 0;
  virtual void Unlock(int handle) = 0;

  // The real file system.
  static Files& Posix();
};

}  // namespace platform::prefs
