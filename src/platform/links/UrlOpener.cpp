#include "platform/links/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/base/Log.h"
#include "platform/links/DeepLinks.h"

extern char** environ;

namespace platform::links {

namespace {
constexpr const char* kOpener = "xdg-open";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}
}  // namespace

UrlOpener& UrlOpener::Get() {
  static UrlOpener opener;
  return opener;
}

bool UrlOpener::IsOpenable(std::string_view url) {
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "mailto:"))
    return false;
  return std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool UrlOpener::Open(const std::string& url) {
  Reap();
  if (!IsOpenable(url)) {
    engine::base::Log::Warning("Not opened, not a web or mail address: {}", WithoutQuery(url));
    return false;
  }
  const bool opened = handler_ ? handler_(url) : Spawn(url);
  if (opened) opened_.push_back(url);
  return opened;
}

bool UrlOpener::Spawn(const std::string& url) {
  std::string program = kOpener, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::base::Log::Warning("Cannot start {}: {}", kOpener, std::strerror(error));
    return false;
  }
  children_.push_back(child);
  return true;
}

void UrlOpener::Reap() {
  std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void UrlOpener::Reset() {
  handler_ = {};
  opened_.clear();
}

}  // namespace platform::links
