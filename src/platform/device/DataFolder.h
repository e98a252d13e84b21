#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform::device {

// Where the player's files live: the preference store, logs of outside services.
class DataFolder {
 public:
  // $XDG_DATA_HOME/inkcart, else ~/.local/share/inkcart; a relative folder when neither is set.
  static std::filesystem::path Default();
  // Creates the folder (and its parents) when missing. False, with a message, when it cannot.
  static bool Ensure(const std::filesystem::path& folder, std::string* error = nullptr);
};

}  // namespace platform::device
