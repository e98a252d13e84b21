#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::links {

// Opens a web or mail address with the system's opener, started directly (never through a shell).
// One per process; main thread only.
class UrlOpener {
 public:
  static UrlOpener& Get();

  // False when the address is not http, https or mailto, or the opener could not be started.
  bool Open(const std::string& url);
  // The same for a web address that carries a secret (a one-time token): the opener is started on a
  // page of the owner's alone that forwards to it, so that the address never shows in the list of
  // processes. The page is removed a minute later, or when the game ends.
  bool OpenPrivately(const std::string& url);
  // Only web and mail addresses of printable ASCII leave the game; anything else could make the
  // opener run a file or take the address for one of its options.
  static bool IsOpenable(std::string_view url);

  // Stands in for the system's opener (tests, playtest): gets each openable address, answers whether
  // it opened. Empty: the system's opener again.
  void SetHandler(std::function<bool(const std::string&)> handler) { handler_ = std::move(handler); }
  // The addresses opened in this run, in order.
  const std::vector<std::string>& Opened() const { return opened_; }
  void Reset();

  // Collects openers that have finished, so none lingers as a zombie, and old forwarding pages.
  void Reap();
  ~UrlOpener();

 private:
  bool Spawn(const std::string& url);
  void RemoveForwardPages(bool all);
  std::function<bool(const std::string&)> handler_;
  std::vector<std::string> opened_;
  std::vector<int> children_;
  struct ForwardPage {
    std::string path;
    double at = 0;  // Clock::Monotonic() when written
  };
  std::vector<ForwardPage> forwardPages_;
};

}  // namespace platform::links
