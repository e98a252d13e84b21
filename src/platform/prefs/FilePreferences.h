#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/prefs/Files.h"
#include "platform/prefs/Preferences.h"

namespace platform::prefs {

// The desktop preference store: preferences.json in the data folder, one flat JSON object of key to
// number or text.
//
// Guarantees: what is on disk is wholly the last successful flush or wholly the one before, whichever
// operation fails or wherever the process stops. A file that cannot be read is renamed aside (never
// overwritten) and the previous good copy, preferences.json.bak, is used; so is a file that parses but
// lacks the readable record that the previous copy holds. Only a regular file is read: a named pipe or
// device in its place is set aside unread. A preferences.json that is a symbolic link to a regular file is
// written through the link, its copies kept beside the file it names; a link to anything else is set
// aside like an unreadable file. A failed flush removes its temporary file. One
// store per folder: a second one, in this process or another, is refused while the first lives.
class FilePreferences final : public Preferences {
 public:
  struct Opened {
    std::unique_ptr<FilePreferences> store;  // null when refused
    std::string error;                       // why, for the player
  };
  // The record that the store is kept for: its key, and whether a stored text reads as one. Empty: any
  // flat object is a good file.
  struct Record {
    std::string key;
    std::function<bool(std::string_view text)> reads;
  };
  // `files` must outlive the store.
  static Opened Open(const std::filesystem::path& folder, Files& files = Files::Posix(), Record record = {});
  ~FilePreferences() override;
  FilePreferences(const FilePreferences&) = delete;
  FilePreferences& operator=(const FilePreferences&) = delete;

  bool HasKey(std::string_view key) const override;
  std::optional<double> GetNumber(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetNumber(std::string_view key, double value) override;
  void SetString(std::string_view key, std::string value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;

  const std::filesystem::path& path() const { return path_; }
  int flushCount() const { return flushCount_; }  // successful flushes that wrote the file

  static constexpr const char* kFileName = "preferences.json";

 private:
  using Entry = std::variant<double, std::string>;
  enum class Found { missing, good, bad };

  using Values = std::map<std::string, Entry, std::less<>>;
  FilePreferences(const std::filesystem::path& folder, Files& files, int lock, Record record);
  void LoadFromDisk();
  bool HoldsRecord(const Values& values) const;
  bool FlushOnce();
  Found ReadFile(const std::string& file, Values& into);
  bool SetAside(const std::string& file);
  bool WriteTemporary(const std::string& text);
  std::string Text() const;
  std::string Sibling(const char* suffix) const;

  std::filesystem::path folder_;  // where the file and its copies live: the data folder, or a link's target's
  std::filesystem::path path_;
  Files& files_;
  int lock_;
  Record record_;
  Values values_;
  bool blocked_ = false;  // an unreadable file could not be set aside; flushing would overwrite it
  int flushCount_ = 0;
};

}  // namespace platform::prefs
