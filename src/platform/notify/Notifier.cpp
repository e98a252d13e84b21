/*
 * Turns a notification request into command-line arguments and back, and carries one out: wait,
 * show, and start the game on a click. The pending file is the only channel for calling a run off.
 * Its first line is compared with the request's token through the wait and while the notification
 * is up, and a mismatch ends the run quietly with 0.
 */
#include "platform/notify/Notifier.h"

#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "platform/notify/NotifyService.h"

extern char** environ;

namespace platform::notify {

using engine::base::Log;

std::vector<std::string> NotifierRequest::ToArgs() const {
  std::vector<std::string> out = {"--pending", pendingFile,
                                  "--token",   token,
                                  "--delay",   std::to_string(delaySeconds),
                                  "--title",   notification.title,
                                  "--text",    notification.text,
                                  "--data",    notification.data,
                                  "--game",    game};
  // Each argument gets its own option, so order, spaces and leading dashes survive the trip
  // through Parse.
  for (const auto& a : gameArgs) out.insert(out.end(), {"--game-arg", a});
  return out;
}

bool NotifierRequest::Parse(const std::vector<std::string>& args, NotifierRequest& out, std::string& error) {
  out = {};
  // Arguments go in pairs and a value is taken whatever it looks like, so a title of "--delay"
  // stays a title. With three arguments, the last has no partner and is refused at i = 2.
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      error = "option " + args[i] + " wants a value";
      return false;
    }
    const std::string& key = args[i];
    const std::string& value = args[i + 1];
    if (key == "--pending") {
      out.pendingFile = value;
    } else if (key == "--token") {
      out.token = value;
    } else if (key == "--delay") {
      std::istringstream in(value);
      if (!(in >> out.delaySeconds)) {
        error = "--delay wants seconds, not '" + value + "'";
        return false;
      }
    } else if (key == "--title") {
      out.notification.title = value;
    } else if (key == "--text") {
      out.notification.text = value;
    } else if (key == "--data") {
      out.notification.data = value;
    } else if (key == "--game") {
      out.game = value;
    } else if (key == "--game-arg") {
      out.gameArgs.push_back(value);
    } else {
      error = "unknown option " + key;
      return false;
    }
  }
  // An empty token would equal what PendingToken gives for a missing file, so deleting the file
  // would no longer call the notification off.
  if (out.pendingFile.empty() || out.token.empty()) {
    error = "--pending and --token are needed";
    return false;
  }
  return true;
}

std::string Notifier::PendingToken(const std::string& pendingFile) {
  std::ifstream in(pendingFile);
  std::string token;
  std::getline(in, token);
  return token;
}

int Notifier::Spawn(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers borrow from `program` and `args`, which outlive the call; the list must end in
  // null.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  // No PATH search is made, so `program` has to be a path. The result is an error number, with 0
  // for success.
  const int failed = posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  return failed ? -1 : static_cast<int>(pid);
}

int Notifier::Run(const NotifierRequest& r) {
  auto wanted = [&r] { return PendingToken(r.pendingFile) == r.token; };
  // Steady time: a changed wall clock neither hurries nor delays it.
  const auto due =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, r.delaySeconds));
  // Short sleeps let a replaced request end early. A delay of 0.6 s is checked at about 0, 0.25
  // and 0.5 s and ends near 0.75 s; zero or less skips the loop.
  while (std::chrono::steady_clock::now() < due) {
    if (!wanted()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  // The token may have changed during the last sleep, and without a delay this is the first check.
  if (!wanted()) return 0;
  auto open = [&r] {
    std::vector<std::string> args = r.gameArgs;
    const std::string link = LocalNotifications::LinkFor(r.notification.data);
    // The link goes last, after the game's own arguments.
    if (!link.empty()) args.push_back(link);
    if (!r.game.empty() && Spawn(r.game, args) < 0) Log::Error("Notifier: could not start {}", r.game);
  };
  std::string error;
  if (!NotifyService::ShowAndWait(r.notification, wanted, open, error)) {
    Log::Error("Notifier: {}", error);
    return 1;
  }
  return 0;
}

}  // namespace platform::notify
