/*
 * Schedules a notification by writing a fresh token into the pending file and starting a helper
 * process that is given the same token. The file is the only link to helpers already waiting: a
 * new token replaces them and removing the file cancels them. Nothing is scheduled without a data
 * folder or a notification service. The folder comes from the constructor or, when that gave none,
 * from the one shared by the process, and it is looked up anew at each use.
 */
#include "platform/notify/DesktopNotifications.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "platform/notify/Notifier.h"
#include "platform/notify/NotifyService.h"

namespace platform::notify {

using engine::base::Log;
namespace fs = std::filesystem;

namespace {
// Shared by every instance, so the folder can be set before or after the service object is made.
std::string& SessionFolder() {
  static std::string folder;
  return folder;
}

std::string OwnProgram() {
  std::error_code ec;
  // The link names the running program's file; an empty result means that it could not be read.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

// Replaces the pending file whole, so a helper never reads half a token.
bool WritePending(const fs::path& file, const std::string& token) {
  const fs::path temporary = file.string() + ".tmp";
  {
    // The inner block closes the file before the rename. Flushing first brings a write error to
    // light, and a file that failed to open fails here too, so the old pending file stays in
    // place.
    std::ofstream out(temporary, std::ios::trunc);
    out << token << "\n";
    if (!out.flush()) return false;
  }
  std::error_code ec;
  // Both names are in the same folder, so the rename replaces the old file in one step.
  fs::rename(temporary, file, ec);
  return !ec;
}
}  // namespace

DesktopNotifications::DesktopNotifications(std::string dataFolder, std::string gameProgram,
                                           std::string helperProgram, Probe probe)
    : dataFolder_(std::move(dataFolder)),
      game_(std::move(gameProgram)),
      helper_(std::move(helperProgram)),
      probe_(std::move(probe)) {}

void DesktopNotifications::SetDataFolder(const std::string& folder) { SessionFolder() = folder; }

std::string DesktopNotifications::Folder() const {
  return dataFolder_.empty() ? SessionFolder() : dataFolder_;
}

bool DesktopNotifications::ServiceReady() {
  // Asked once for each object and then remembered, a "no" included, so the warning appears once
  // and a service that starts later is not noticed.
  if (serviceKnown_ < 0) {
    std::string why;
    serviceKnown_ = (probe_ ? probe_(why) : NotifyService::Available(why)) ? 1 : 0;
    if (!serviceKnown_) Log::Warning("Notifications: none will be shown: {}", why);
  }
  return serviceKnown_ == 1;
}

void DesktopNotifications::Schedule(const Notification& n, double delaySeconds) {
  // Helpers that ended since; only our own, other children are someone else's to wait for.
  std::erase_if(helpers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  if (Folder().empty() || !ServiceReady()) return;
  const std::string game = game_.empty() ? OwnProgram() : game_;
  const std::string helper = helper_.empty() ? (fs::path(game).parent_path() / kHelper).string() : helper_;
  // The token joins process id and counter, such as "4211-1" and then "4211-2", so two schedules
  // of one run differ and so do two games running at once. The game's arguments carry the folder,
  // so that a click opens the game on the same data.
  NotifierRequest request{.pendingFile = (fs::path(Folder()) / kPendingFile).string(),
                          .token = std::to_string(getpid()) + "-" + std::to_string(++counter_),
                          .delaySeconds = delaySeconds,
                          .notification = n,
                          .game = game,
                          .gameArgs = {"--data-dir", Folder()}};
  // The new token first: a helper still waiting sees it and ends.
  if (!WritePending(request.pendingFile, request.token)) {
    Log::Warning("Notifications: could not write {}", request.pendingFile);
    return;
  }
  const int pid = Notifier::Spawn(helper, request.ToArgs());
  if (pid < 0) {
    Log::Warning("Notifications: could not start {}", helper);
    return;
  }
  helpers_.push_back(pid);
}

void DesktopNotifications::CancelAll() {
  if (Folder().empty()) return;
  std::error_code ec;
  // A file that is already gone is no error, so cancelling twice does no harm.
  fs::remove(fs::path(Folder()) / kPendingFile, ec);
}

}  // namespace platform::notify
