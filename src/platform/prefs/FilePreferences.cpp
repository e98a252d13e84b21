#include "platform/prefs/FilePreferences.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "platform/device/DataFolder.h"

namespace platform::prefs {
namespace fs = std::filesystem;
using engine::base::Log;

namespace {
std::string Why() { return errno ? std::strerror(errno) : "unknown error"; }

// The file a chain of symbolic links ends at (the path itself when it is none), so that writing the
// file replaces what the link names rather than the link. A loop of links stays as it is.
fs::path ThroughLinks(fs::path path) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path.lexically_normal();
}
}  // namespace

FilePreferences::Opened FilePreferences::Open(const fs::path& folder, Files& files, Record record) {
  std::string error;
  if (!device::DataFolder::Ensure(folder, &error)) return {nullptr, error};
  errno = 0;
  const int lock = files.Lock((folder / "preferences.lock").string());
  if (lock < 0) {
    if (errno == EWOULDBLOCK)
      return {nullptr, "Another Inkcart is already running with the data folder " + folder.string() +
                           ". Close it first, or start with another --data-dir."};
    return {nullptr, "Cannot lock the data folder " + folder.string() + ": " + Why()};
  }
  std::unique_ptr<FilePreferences> store(new FilePreferences(folder, files, lock, std::move(record)));
  store->LoadFromDisk();
  return {std::move(store), ""};
}

FilePreferences::FilePreferences(const fs::path& folder, Files& files, int lock, Record record)
    : path_(ThroughLinks(folder / kFileName)), files_(files), lock_(lock), record_(std::move(record)) {
  // Only a link to a regular file, or to a file yet to be made in a folder that exists, is written
  // through: a link to a device, pipe or folder, or into nowhere, is itself the file to set aside, so
  // that nothing outside the data folder but a file the player linked is ever renamed or written.
  std::error_code ec;
  const auto target = fs::status(path_, ec);
  if (path_ != folder / kFileName && !fs::is_regular_file(target) &&
      (fs::exists(target) || !fs::is_directory(path_.parent_path(), ec)))
    path_ = folder / kFileName;
  folder_ = path_.parent_path();
  if (path_ != folder / kFileName)
    Log::Info("Preferences: {} is a link; writing {}", kFileName, path_.string());
}

FilePreferences::~FilePreferences() { files_.Unlock(lock_); }

std::string FilePreferences::Sibling(const char* suffix) const { return path_.string() + suffix; }

bool FilePreferences::HoldsRecord(const Values& values) const {
  const auto it = values.find(record_.key);
  return it != values.end() && std::holds_alternative<std::string>(it->second) &&
         record_.reads(std::get<std::string>(it->second));
}

void FilePreferences::LoadFromDisk() {
  Found main = ReadFile(path_.string(), values_);
  const std::string backup = Sibling(".bak");
  if (main == Found::good && record_.reads && !HoldsRecord(values_)) {
    // It parses, but the record is gone or unreadable: when the previous copy holds one, this file is
    // no more use than an unreadable one, and flushing it would push the good copy out.
    Values previous;
    if (ReadFile(backup, previous) == Found::good && HoldsRecord(previous)) {
      Log::Error("Preferences: {} holds no readable {} but the previous copy does", path_.string(),
                 record_.key);
      values_ = std::move(previous);
      blocked_ = !SetAside(path_.string());
      Log::Warning("Preferences: using the previous good copy {}", backup);
      return;
    }
  }
  if (main == Found::good) return;
  if (main == Found::bad) blocked_ = !SetAside(path_.string());
  const Found previous = ReadFile(backup, values_);
  if (previous == Found::good)  // main unreadable, or missing after a stop between the two renames
    Log::Warning("Preferences: using the previous good copy {}", backup);
  if (previous == Found::bad) SetAside(backup);  // keeps it; the next flush writes a fresh .bak
}

FilePreferences::Found FilePreferences::ReadFile(const std::string& file, Values& into) {
  errno = 0;
  const auto text = files_.Read(file);
  if (!text) {
    if (errno == ENOENT) return Found::missing;
    if (errno == kNotAFile)
      Log::Error("Preferences: cannot read {}: it is {}, not a regular file", file, KindOf(file));
    else
      Log::Error("Preferences: cannot read {}: {}", file, Why());
    return Found::bad;
  }
  std::string error;
  const auto value = engine::json::TryParse(*text, &error);
  if (!value || !value->IsObject()) {
    Log::Error("Preferences: {} is not a JSON object: {}", file, value ? "wrong kind of value" : error);
    return Found::bad;
  }
  Values read;
  for (const auto& [key, v] : value->AsObject()) {
    if (v.IsNumber()) {
      read[key] = v.AsDouble();
    } else if (v.IsString()) {
      read[key] = v.AsString();
    } else {
      Log::Error("Preferences: {} key {}: expected a number or text, found {}", file, key, v.TypeName());
      return Found::bad;
    }
  }
  into = std::move(read);
  return Found::good;
}

// Renames a file that cannot be read to the first free "<name>.unreadable-N", so nothing is lost.
bool FilePreferences::SetAside(const std::string& file) {
  for (int n = 1; n < 1000; ++n) {
    const std::string target = file + ".unreadable-" + std::to_string(n);
    errno = 0;
    if (files_.RenameNoReplace(file, target)) {
      Log::Warning("Preferences: set the unreadable {} aside as {}", file, target);
      return true;
    }
    if (errno == EEXIST) continue;
    Log::Error("Preferences: cannot set the unreadable {} aside: {}", file, Why());
    return false;
  }
  Log::Error("Preferences: cannot set the unreadable {} aside: too many copies already", file);
  return false;
}

bool FilePreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<double> FilePreferences::GetNumber(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<double>(it->second)) return std::nullopt;
  return std::get<double>(it->second);
}

std::optional<std::string> FilePreferences::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

void FilePreferences::SetNumber(std::string_view key, double value) {
  if (!std::isfinite(value)) {  // JSON has no form for it; writing one would make the file unreadable
    Log::Error("Preferences: key {}: {} is not a number that can be stored", key, value);
    return;
  }
  values_[std::string(key)] = value;
}
void FilePreferences::SetString(std::string_view key, std::string value) {
  values_[std::string(key)] = std::move(value);
}

void FilePreferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void FilePreferences::DeleteAll() { values_.clear(); }

std::string FilePreferences::Text() const {
  engine::json::Value object = engine::json::Value::MakeObject();
  for (const auto& entry : values_)
    std::visit([&](const auto& x) { object.AsObject().emplace_back(entry.first, engine::json::Value(x)); },
               entry.second);
  return engine::json::Dump(object, 1);
}

bool FilePreferences::WriteTemporary(const std::string& text) {
  const std::string tmp = Sibling(".tmp");
  const int fd = files_.OpenForWrite(tmp);
  if (fd < 0) {
    Log::Error("Preferences: cannot create {}: {}", tmp, Why());
    return false;
  }
  const char* failed = !files_.Write(fd, text) ? "write" : !files_.Sync(fd) ? "sync" : nullptr;
  std::string why = failed ? Why() : "";
  if (!files_.Close(fd) && !failed) {
    failed = "close";
    why = Why();
  }
  if (!failed) return true;
  Log::Error("Preferences: cannot {} {}: {}", failed, tmp, why);
  files_.Remove(tmp);  // a full disk would otherwise keep an empty or partial copy
  return false;
}

// temporary written and synced → current kept as .bak → temporary renamed over → folder synced.
// Stopping between any two leaves the current file, or (only after the first rename) the .bak, whole.
bool FilePreferences::Flush() { return Flushed(FlushOnce()); }

bool FilePreferences::FlushOnce() {
  if (blocked_) {
    blocked_ = !SetAside(path_.string());
    if (blocked_) return false;
  }
  if (!WriteTemporary(Text())) return false;
  const std::string main = path_.string();
  errno = 0;
  bool kept = files_.Rename(main, Sibling(".bak"));
  if (!kept && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) && SetAside(Sibling(".bak"))) {
    errno = 0;  // a folder stood in the way of the previous copy
    kept = files_.Rename(main, Sibling(".bak"));
  }
  if (!kept && errno != ENOENT) {
    Log::Error("Preferences: cannot keep {} as the previous copy: {}", main, Why());
    files_.Remove(Sibling(".tmp"));
    return false;
  }
  if (!files_.Rename(Sibling(".tmp"), main)) {
    Log::Error("Preferences: cannot replace {}: {}", main, Why());
    files_.Remove(Sibling(".tmp"));
    return false;
  }
  if (!files_.SyncFolder(folder_.string())) {
    Log::Error("Preferences: cannot sync the folder {}: {}", folder_.string(), Why());
    return false;
  }
  ++flushCount_;
  return true;
}

}  // namespace platform::prefs
