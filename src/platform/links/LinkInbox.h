#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace platform::links {

// Hands links to the game that runs on a data folder: a local socket in the folder, which only a
// process of the same user may write to. The running game polls it once a frame; a second start with a
// link sends it there and leaves.
class LinkInbox {
 public:
  static constexpr const char* kFileName = "links.sock";
  static constexpr size_t kMaxLink = 4096;  // bytes; a longer message is dropped whole

  LinkInbox() = default;
  LinkInbox(const LinkInbox&) = delete;
  LinkInbox& operator=(const LinkInbox&) = delete;
  ~LinkInbox();

  // Listens in the folder, replacing a socket that nobody answers. False, with a message, when it
  // cannot (the game then runs without it).
  bool Open(const std::filesystem::path& folder, std::string* error = nullptr);
  bool IsOpen() const { return fd_ >= 0; }
  // Takes every link waiting now; each goes to `deliver`. Never blocks.
  void Poll(const std::function<void(const std::string&)>& deliver);
  void Close();

  // Sends a link to the game listening in the folder; false when none listens or it was refused.
  static bool Send(const std::filesystem::path& folder, const std::string& url);

 private:
  void Take(int client, const std::function<void(const std::string&)>& deliver);
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace platform::links
