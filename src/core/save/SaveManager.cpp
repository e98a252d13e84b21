/*
 * Holds the run's save record in memory and its JSON text in the preferences. Load fills the cache
 * once through ReadStored, which copies aside text that it could not take over unchanged; Save and
 * ImportSave both write through Store, which replaces text and cache together. An import also puts
 * the record it replaces on the superseded list, and from then on Save refuses that object and
 * ExportedRecord passes over it. A scrambled export goes through gzip, XOR and Base64, and Decrypt
 * undoes these in reverse order.
 */
#include "core/save/SaveManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/SaveText.h"
#include "engine/assets/Assets.h"
#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace core::save {
using engine::base::Log;
using engine::time::Clock;

namespace {
SaveManager* g_manager = nullptr;

// Keeps a log line short: ten messages come out as the first eight joined by "; " and then "; and
// 2 more".
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size() && i < 8; ++i) out += (i ? "; " : "") + lines[i];
  if (lines.size() > 8) out += "; and " + std::to_string(lines.size() - 8) + " more";
  return out;
}
}  // namespace

SaveSettings SaveSettings::FromAssets() {
  const char* file = "settings.json";
  const auto value = engine::assets::Assets::ReadJson(file);
  const engine::assets::Reader reader(file, value);
  SaveSettings settings;
  settings.exportKey = reader.String("saveExportKey");
  // The range leaves out the space (0x20) and DEL (0x7F), so a key with blanks or control
  // characters fails here at load, not later in an export.
  const bool ascii = std::all_of(settings.exportKey.begin(), settings.exportKey.end(),
                                 [](char c) { return c > 0x20 && c < 0x7F; });
  if (settings.exportKey.size() != 6 || !ascii) reader.Fail("saveExportKey", "expected six ASCII characters");
  return settings;
}

SaveManager::SaveManager(platform::prefs::Preferences& prefs, SaveSettings settings)
    : prefs_(prefs), settings_(std::move(settings)) {}

SaveManager& SaveManager::Get() {
  if (!g_manager) throw std::logic_error("No save manager has been set");
  return *g_manager;
}

void SaveManager::Set(SaveManager* manager) { g_manager = manager; }

std::shared_ptr<SaveGame> SaveManager::Load() {
  if (cache_) {
    Log::Info("Returning cached save data: gamesPlayed: {}, gamesWin: {}", cache_->gamesPlayed,
              cache_->gamesWin);
    return cache_;
  }
  std::optional<SaveGame> read = ReadStored();
  const bool empty = !read;
  cache_ = std::make_shared<SaveGame>(empty ? SaveGame() : std::move(*read));
  Log::Info("Loaded{}; first launch: {}, gamesPlayed: {}, gamesWin: {}, session:{}",
            empty ? " empty save" : "", engine::json::DateToText(cache_->firstTimeGameLaunched),
            cache_->gamesPlayed, cache_->gamesWin, cache_->session);
  return cache_;
}

// The stored record, or nothing when none is stored or it cannot be read. Whatever cannot be taken over
// as it stands is kept aside first.
std::optional<SaveGame> SaveManager::ReadStored() {
  const std::optional<std::string> stored = prefs_.GetString(kKey);
  // GetString gives nothing for a value of another type, so a key that exists without text is
  // taken as a number and copied in its text form.
  if (!stored && prefs_.HasKey(kKey))
    KeepUnreadable(fmt::format("{}", prefs_.GetNumber(kKey).value_or(0)), "a number, not text");
  const std::string text = stored.value_or("");
  // Empty text yields neither a record nor an error, so a first launch passes through without
  // leaving a copy.
  ReadRecord read = ReadStoredText(text);
  if (!read.error.empty()) KeepUnreadable(text, read.error);
  // Issues come before repairs because one copy of the text is enough for both; the record is
  // still used, with defaults in place of the mistyped members.
  if (!read.issues.empty()) {
    Log::Warning("Parts of the stored save record were left at their defaults: {}", Joined(read.issues));
    KeepUnreadable(text, "some members could not be read");
  } else if (!read.repairs.empty()) {
    Log::Warning("The stored save record was repaired: {}", Joined(read.repairs));
    KeepUnreadable(text, "some members had to be repaired");
  }
  return std::move(read.record);
}

// The next save replaces the stored text, so a copy goes under a key of its own first.
void SaveManager::KeepUnreadable(const std::string& text, const std::string& why) {
  std::string key = kUnreadableKey;
  // Stops at the first key that is free or already holds this very text, so starting again with
  // the same bad record adds no further copy. With other text under the plain key, the copy goes
  // to "MySettings.unreadable.2".
  for (int n = 2; prefs_.HasKey(key) && prefs_.GetText(key) != text; ++n)
    key = std::string(kUnreadableKey) + "." + std::to_string(n);
  prefs_.SetString(key, text);
  // Flushed at once, so that the copy is written before a later save replaces the original.
  const bool flushed = prefs_.Flush();
  Log::Error("The stored save record is unreadable ({}); {} a copy under the preference key \"{}\"", why,
             flushed ? "kept" : "could not yet write", key);
}

bool SaveManager::Store(const std::shared_ptr<SaveGame>& record, std::string& text) {
  text = ToStoredText(*record, Clock::Now());
  prefs_.SetString(kKey, text);
  lastSaveFlushed_ = prefs_.Flush();
  // The cache takes the record even when the flush failed, so play goes on with it in memory;
  // ImportSave, which must not keep a failed record, puts the old cache back itself.
  cache_ = record;
  Log::Info("save gamesPlayed: {}, gamesWin: {}, skipits: {}, session:{}", record->gamesPlayed,
            record->gamesWin, record->Skipits, record->session);
  return lastSaveFlushed_;
}

std::string SaveManager::Save(const std::shared_ptr<SaveGame>& record) {
  if (!record) return "";
  if (IsSuperseded(record)) {
    Log::Warning(
        "Save skipped: this record was replaced by an import; the game scene reloads with the new one");
    // Nothing was written, so a caller that asks lastSaveFlushed must not see the result of an
    // earlier save.
    lastSaveFlushed_ = false;
    return "";
  }
  std::string text;
  if (!Store(record, text)) Log::Error("The save record could not be written to disk; it stays in memory");
  return text;
}

bool SaveManager::ReadsAsRecord(std::string_view text) {
  // Every stored record carries its counters; an object without them is some other text.
  const auto value = engine::json::TryParse(text);
  // ReadStoredText accepts any JSON object and fills the gaps with defaults, so "{}" would pass as
  // a record without this test.
  if (!value || !value->IsObject() || !value->Find("gamesPlayed")) return false;
  const ReadRecord read = ReadStoredText(text);
  return read.record && read.error.empty();
}

// The next Load reads the store again and makes a new object; holders of the old one keep it
// alive, but their unsaved changes are not in the new one.
void SaveManager::ClearCache() {
  cache_.reset();
  Log::Info("SaveManager cache cleared");
}

std::shared_ptr<SaveGame> SaveManager::ExportedRecord() {
  std::shared_ptr<SaveGame> record = controllerRecord ? controllerRecord() : nullptr;
  return record && !IsSuperseded(record) ? record : Load();
}

bool SaveManager::IsSuperseded(const std::shared_ptr<SaveGame>& record) const {
  // Compares pointers, not contents: an equal record in another object is not superseded.
  return std::find(superseded_.begin(), superseded_.end(), record) != superseded_.end();
}

std::string SaveManager::ExportSave(bool crypted) {
  const std::shared_ptr<SaveGame> record = ExportedRecord();
  // Stamped before Save, so that the exported text carries the date which ImportSave checks. The
  // stamp also stays in the live record and in the stored text.
  record->expirationDate = Clock::Now().AddSeconds(settings_.exportLifetimeSeconds);
  const std::string text = Save(record);
  return crypted ? Crypt(text) : text;
}

std::string SaveManager::Crypt(std::string_view text) const {
  using namespace engine::base;
  return Base64Encode(XorCycle(GzipCompress(text), settings_.exportKey));
}

std::optional<std::string> SaveManager::Decrypt(std::string_view text, std::string* error) const {
  using namespace engine::base;
  std::string compact(text);  // a pasted export may carry line breaks or spaces
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
  const auto bytes = Base64Decode(compact);
  if (!bytes) {
    if (error) *error = "the text is not Base64";
    return std::nullopt;
  }
  // The size limit is applied while unpacking, so a small text that would grow past maxImportBytes
  // is not unpacked in full.
  GunzipResult unpacked = GzipDecompress(XorCycle(*bytes, settings_.exportKey), settings_.maxImportBytes);
  if (!unpacked.bytes && error) *error = "the text is not a save export: " + unpacked.error;
  return std::move(unpacked.bytes);
}

bool SaveManager::ImportSave(std::string_view text, bool crypted, std::string* error) {
  std::string why;
  auto refuse = [&](std::string message) {
    Log::Error("Error importing save: {}", message);
    if (error) *error = std::move(message);
    return false;
  };
  std::optional<std::string> plain = crypted ? Decrypt(text, &why) : std::string(text);
  if (!plain) return refuse(why);
  ReadRecord read = ReadStoredText(*plain);
  if (!read.error.empty()) return refuse(read.error);
  if (!read.record) return refuse("the text holds no save record");
  // Stricter than ReadStored: a mistyped member refuses the whole import, since falling back to
  // defaults would overwrite good progress. Repairs are only logged.
  if (!read.issues.empty()) return refuse(Joined(read.issues));
  if (!read.repairs.empty()) Log::Warning("The imported save record was repaired: {}", Joined(read.repairs));
  // Plain text skips this check. A record whose date equals the current time already counts as
  // expired.
  if (crypted && read.record->expirationDate <= Clock::Now()) {
    Log::Error("Save expired!");
    if (error) *error = "Save expired!";
    return false;
  }
  Log::Info("Save imported, applying to loadedData!");
  const std::optional<std::string> previousText = prefs_.GetString(kKey);
  if (previousText) prefs_.SetString(kBeforeImportKey, *previousText);  // written with the import
  const auto previousCache = cache_;
  // Must come before Store: without a usable controller record, ExportedRecord falls back to the
  // cache, which Store is about to replace with the imported record.
  superseded_.push_back(ExportedRecord());
  std::string stored;
  if (!Store(std::make_shared<SaveGame>(std::move(*read.record)), stored)) {
    // Undoes the import in memory: the old text returns, or the key goes if there was no text, and
    // the old record leaves the superseded list so that Save accepts it again.
    previousText ? prefs_.SetString(kKey, *previousText) : prefs_.DeleteKey(kKey);
    cache_ = previousCache;
    superseded_.pop_back();
    return refuse("the record could not be written to disk");
  }
  // Raised last, so that a handler calling Load already gets the imported record.
  OnImported.Raise();
  return true;
}

}  // namespace core::save
