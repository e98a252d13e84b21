/*
 * Chooses the data folder from environment variables, treating an empty one as unset, and creates
 * it on request.
 */
#include "platform/device/DataFolder.h"

#include <cstdlib>

namespace platform::device {
namespace fs = std::filesystem;

fs::path DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "inkcart";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/inkcart";
  return fs::path(".inkcart");
}

bool DataFolder::Ensure(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // If creation failed, is_directory is skipped and ec keeps the cause. Without an error in ec,
  // the path exists as something else and the message says "not a folder".
  if (!ec && fs::is_directory(folder, ec)) return true;
  if (error)
    *error = "Cannot use data folder " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
  return false;
}

}  // namespace platform::device
