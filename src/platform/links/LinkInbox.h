#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/links/DeepLinks.h"

namespace platform::links {

// Hands links to the game that runs on a data folder: a local socket in the folder, which only a
// process of the same user may write to. The running game polls it once a frame and never waits on a
// sender: each connection's bytes are gathered as they arrive, and one that sends more than a link or
// takes longer than kSenderSeconds is dropped. A second start with a link sends it there and leaves.
class LinkInbox {
 public:
  static constexpr const char* kFileName = "links.sock";
  static constexpr size_t kMaxLink = kMaxLinkBytes;  // a longer message is dropped whole
  static constexpr double kSenderSeconds = 2;        // steady seconds from connecting to the link's end
  static constexpr size_t kMaxSenders = 8;           // connections read at once; more wait to be accepted

  LinkInbox() = default;
  LinkInbox(const LinkInbox&) = delete;
  LinkInbox& operator=(const LinkInbox&) = delete;
  ~LinkInbox();

  // Listens in the folder, replacing a socket that nobody answers. A folder whose path is too long for
  // a socket's address is reached through a short name of its open handle. False, with a message,
  // when it cannot (the game then runs without it).
  bool Open(const std::filesystem::path& folder, std::string* error = nullptr);
  bool IsOpen() const { return fd_ >= 0; }
  // Takes every link that has arrived whole by now; each goes to `deliver`. Never blocks.
  void Poll(const std::function<void(const std::string&)>& deliver);
  void Close();

  // Sends a link to the game listening in the folder; false when none listens or it was refused.
  static bool Send(const std::filesystem::path& folder, const std::string& url);
  // Whether a game takes links on the folder now.
  static bool Listening(const std::filesystem::path& folder);

 private:
  struct Sender {
    int fd = -1;
    std::string text;
    double since = 0;  // Clock::Monotonic() at accept
  };
  // Reads what has arrived; true once the sender is done with (delivered, refused or gone).
  bool Read(Sender& sender, double now, std::vector<std::string>& links);
  int fd_ = -1;
  int folderFd_ = -1;  // the folder's handle while its path is reached through it
  std::filesystem::path path_;
  std::vector<Sender> senders_;
};

}  // namespace platform::links
