// Stored and imported save text, as it comes from the preference file or the clipboard.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/save/SaveManager.h"
#include "core/save/SaveText.h"
#include "engine/base/Log.h"
#include "platform/prefs/MemoryPreferences.h"

namespace {

void Check(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);  // an uncaught throw ends the run with this input kept
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace core::save;
  static const bool quiet = [] {
    engine::base::Log::SetSink([](engine::base::LogLevel, std::string_view) {});
    engine::time::Clock::SetVirtual(engine::time::DateTime::FromCivil(2026, 12, 29, 12, 0, 0));
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool crypted = data[0] & 1;

  // What is read back is written out again and must read back the same.
  const ReadRecord read = ReadStoredText(text);
  Check(read.record.has_value() || !read.error.empty() ||
            text.find_first_not_of(" \t\r\n") == std::string::npos || text.find("null") != std::string::npos,
        "an unread record without a reason");
  if (read.record) {
    const auto now = engine::time::Clock::Now();
    const std::string stored = ToStoredText(*read.record, now);
    const ReadRecord again = ReadStoredText(stored);
    Check(again.record.has_value() && again.error.empty(), "a record written out that does not read back");
    Check(ToStoredText(*again.record, now) == stored, "a record that changes when read back");
  }

  platform::prefs::MemoryPreferences prefs;
  SaveManager saves{prefs, {.exportKey = "Tk3y!9", .maxImportBytes = 1u << 20}};
  std::string error;
  const bool imported = saves.ImportSave(text, crypted, &error);
  Check(imported == error.empty(), "an import that fails without a reason, or succeeds with one");
  if (imported)
    Check(ReadStoredText(prefs.GetText(SaveManager::kKey)).record.has_value(), "an unreadable import");
  return 0;
}
