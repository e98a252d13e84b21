#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/KeyedStore.h"
#include "core/save/SaveGame.h"
#include "engine/scene/Event.h"
#include "platform/prefs/Preferences.h"

namespace core::save {

struct SaveSettings {
  std::string exportKey;                 // six ASCII characters, XORed over the gzip bytes of an export
  size_t maxImportBytes = 16u << 20;     // an import that unpacks to more is refused part way
  double exportLifetimeSeconds = 86400;  // a scrambled export is refused after this

  // "saveExportKey" from assets/settings.json; throws engine::assets::AssetError naming file and key.
  static SaveSettings FromAssets();
};

// Keeps the save record under the preference key "MySettings": reads it once and caches it across scene
// loads, writes it whole at every Save, exports and imports it. Main thread only.
//
// The cached record is shared: the game controller holds the same object as its loadedData. An import
// replaces the cache by a new object; the record it replaced is then stale and never written again, so
// a save between the import and the scene reload cannot undo the import.
class SaveManager {
 public:
  static constexpr const char* kKey = "MySettings";
  static constexpr const char* kUnreadableKey = "MySettings.unreadable";
  // The stored text that the last import replaced, kept so that a wrong import can be undone by hand.
  static constexpr const char* kBeforeImportKey = "MySettings.beforeImport";

  // `prefs` must outlive the manager.
  SaveManager(platform::prefs::Preferences& prefs, SaveSettings settings);

  // The record of this run: the cache, else read from the store (a new record when none is stored or
  // it cannot be read; unreadable text is first kept under kUnreadableKey). Never null.
  std::shared_ptr<SaveGame> Load();
  std::shared_ptr<SaveGame> data() { return Load(); }
  // Writes the record's stored text, flushes once and caches the record. Returns the text, or "" when
  // the record is stale (replaced by an import) and nothing was written.
  std::string Save(const std::shared_ptr<SaveGame>& record);
  // Whether the last Save reached the disk.
  bool lastSaveFlushed() const { return lastSaveFlushed_; }
  void ClearCache();

  // Stamps the controller's record to expire in a day, saves it and returns its text, scrambled or not.
  std::string ExportSave(bool crypted = true);
  // Stores and caches the record in `text`, keeping the stored text it replaces under kBeforeImportKey.
  // False, with the reason in `error` and the log, when the text
  // cannot be unscrambled or read, is mistyped, has expired (scrambled only) or cannot be written;
  // nothing is stored then.
  bool ImportSave(std::string_view text, bool crypted = true, std::string* error = nullptr);

  // gzip, XOR with the export key from byte 0, standard Base64.
  std::string Crypt(std::string_view text) const;
  // The inverse; nullopt with `error` set when the text is not Base64 or not gzip, or unpacks to more
  // than maxImportBytes.
  std::optional<std::string> Decrypt(std::string_view text, std::string* error = nullptr) const;

  // Raised after a successful import. The game controller reloads the game scene, whose new controller
  // takes the imported record from Load().
  engine::scene::Event<> OnImported;

  // The game controller's record; the controller sets this when it loads. Unset: keyed stores give their
  // defaults and export uses the cached record.
  static inline KeyedStore<int>::Source controllerRecord;
  static inline const KeyedStore<int> Ints{&SaveGame::intStorage, controllerRecord};
  static inline const KeyedStore<bool> Flags{&SaveGame::flags, controllerRecord};
  static inline const KeyedStore<SaveGame::Date> Timers{&SaveGame::timerStorage, controllerRecord};

  // Whether stored text reads as a record at all: an object with the record's counters (other members
  // may still be mistyped). What the preference store checks a file for before it trusts it over its
  // previous copy.
  static bool ReadsAsRecord(std::string_view text);

  // The manager in use; set by the host at start.
  static SaveManager& Get();
  static void Set(SaveManager* manager);

 private:
  std::optional<SaveGame> ReadStored();
  std::shared_ptr<SaveGame> ExportedRecord();
  void KeepUnreadable(const std::string& text, const std::string& why);
  bool Store(const std::shared_ptr<SaveGame>& record, std::string& text);

  platform::prefs::Preferences& prefs_;
  SaveSettings settings_;
  std::shared_ptr<SaveGame> cache_;
  bool IsSuperseded(const std::shared_ptr<SaveGame>& record) const;

  // Records replaced by imports; kept alive so that their addresses stay unique.
  std::vector<std::shared_ptr<SaveGame>> superseded_;
  bool lastSaveFlushed_ = false;
};

}  // namespace core::save
