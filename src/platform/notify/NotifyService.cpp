/*
 * Shows one notification through libnotify and blocks in a GLib main loop until it is over; a
 * build without the library answers with an error text instead. A click, a close and a repeating
 * timer all reach the same Waiting, which lives on ShowAndWait's stack, and each can quit the
 * loop. Timer and signal handlers are therefore detached before that call returns.
 */
#include "platform/notify/NotifyService.h"

#ifdef INKCART_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace platform::notify {

#ifdef INKCART_LIBNOTIFY
namespace {

constexpr const char* kAppName = "Inkcart";
constexpr unsigned kCheckMs = 250;

bool Init(std::string& why) {
  if (notify_is_initted() || notify_init(kAppName)) return true;
  why = "the notification library could not start";
  return false;
}

// Borrowed pointers only, valid while ShowAndWait runs.
struct Waiting {
  GMainLoop* loop = nullptr;
  const std::function<bool()>* stillWanted = nullptr;
  const std::function<void()>* onClick = nullptr;
  NotifyNotification* shown = nullptr;
};

void OnAction(NotifyNotification*, char*, gpointer user) {
  auto* w = static_cast<Waiting*>(user);
  // The loop stands still until the callback returns. An empty function is skipped, since calling
  // it would throw.
  if (*w->onClick) (*w->onClick)();
  g_main_loop_quit(w->loop);
}

void OnClosed(NotifyNotification*, gpointer user) { g_main_loop_quit(static_cast<Waiting*>(user)->loop); }

gboolean OnCheck(gpointer user) {
  auto* w = static_cast<Waiting*>(user);
  // Without a `stillWanted` function the notification stays until it is clicked or closed.
  if (*w->stillWanted && !(*w->stillWanted)()) {
    // Takes it off the screen; quitting the loop alone would leave it showing.
    notify_notification_close(w->shown, nullptr);
    g_main_loop_quit(w->loop);
    return G_SOURCE_REMOVE;
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

bool NotifyService::Available(std::string& why) {
  if (!Init(why)) return false;
  char *name = nullptr, *vendor = nullptr, *version = nullptr, *protocol = nullptr;
  // Starting the library does not prove that a service is running, so this asks it for its
  // details. The strings returned are the caller's to free.
  if (!notify_get_server_info(&name, &vendor, &version, &protocol)) {
    why = "no notification service answers on the session bus";
    return false;
  }
  g_free(name);
  g_free(vendor);
  g_free(version);
  g_free(protocol);
  return true;
}

bool NotifyService::ShowAndWait(const Notification& n, const std::function<bool()>& stillWanted,
                                const std::function<void()>& onClick, std::string& error) {
  if (!Init(error)) return false;
  NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
  Waiting w{g_main_loop_new(nullptr, FALSE), &stillWanted, &onClick, shown};
  // "default" is the action that desktops invoke for a click on the notification itself.
  notify_notification_add_action(shown, "default", "Open", OnAction, &w, nullptr);
  g_signal_connect(shown, "closed", G_CALLBACK(OnClosed), &w);
  GError* failure = nullptr;
  const bool ok = notify_notification_show(shown, &failure);
  if (ok) {
    g_timeout_add(kCheckMs, OnCheck, &w);
    g_main_loop_run(w.loop);
    g_source_remove_by_user_data(&w);  // the check, unless it removed itself
  } else {
    // The message is copied into `error` here, before the GError that owns it is freed.
    error = failure ? failure->message : "the notification service refused it";
  }
  if (failure) g_error_free(failure);
  // Matches handlers by their user data, so a late "closed" signal cannot reach `w` once it is
  // gone.
  g_signal_handlers_disconnect_by_data(shown, &w);
  g_object_unref(shown);
  g_main_loop_unref(w.loop);
  return ok;
}

#else

bool NotifyService::Available(std::string& why) {
  why = "this build has no desktop notifications";
  return false;
}

bool NotifyService::ShowAndWait(const Notification&, const std::function<bool()>&,
                                const std::function<void()>&, std::string& error) {
  error = "this build has no desktop notifications";
  return false;
}

#endif

}  // namespace platform::notify
