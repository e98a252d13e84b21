// The game's web page helper: one WebKitGTK view in a window of its own, driven over standard input
// and output by the line protocol of platform/webview/HelperProtocol.h. It exits when its input ends.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <gdk/gdkx.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/webview/HelperProtocol.h"

namespace {

namespace protocol = platform::webview::protocol;

// Pages post through window.inkcart.postMessage(text), whatever the engine behind them.
constexpr const char* kBridge =
    "window.inkcart = { postMessage: function (m) {"
    " window.webkit.messageHandlers.inkcart.postMessage(String(m)); } };";

// State of the single page window, held on main's stack for as long as gtk_main runs; OnInput gets
// a pointer to it and hands it to each command. Nothing frees the window or view before the
// process ends.
struct Helper {
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  std::string input;              // bytes read but not yet a whole line
  unsigned long parent = 0;       // the game's X11 window, or 0 for a window of our own
  int margins[4] = {0, 0, 0, 0};  // left, top, right, bottom; pixels
};

// Flushes after every line: standard output into a pipe is buffered in blocks, so the game would
// otherwise see events late. Events go out in the order WebKit's signals arrive.
void Emit(const char* verb, const std::string& payload = {}) {
  const std::string line = protocol::Line(verb, payload);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// The bridge script has already turned the message into a string. jsc_value_to_string returns a
// new allocation, hence the g_free; `value` belongs to `result`.
void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  char* text = jsc_value_to_string(value);
  Emit("message", text ? text : "");
  g_free(text);
}

std::string UriOf(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  return uri ? uri : "";
}

// WebKit reports a page that answered 404 as loaded like any other; the status is told first.
void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  // A page answering 404 gives "started", "httperror 404 URI", "loaded". WebKit also reports
  // FINISHED after a failed load, so "loaded" can follow "error" and does not by itself mean
  // success.
  if (event == WEBKIT_LOAD_STARTED) Emit("started", UriOf(view));
  if (event == WEBKIT_LOAD_COMMITTED) {
    WebKitWebResource* resource = webkit_web_view_get_main_resource(view);
    WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
    // Stays 0 without a response, which the check below takes as no error.
    const guint status = response ? webkit_uri_response_get_status_code(response) : 0;
    if (status >= 400) Emit("httperror", std::to_string(status) + " " + UriOf(view));
  }
  if (event == WEBKIT_LOAD_FINISHED) Emit("loaded", UriOf(view));
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer) {
  Emit("error", std::string(error ? error->message : "load failed") + " " + (uri ? uri : ""));
  return TRUE;  // no error page of the engine's own
}

void OnWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) {
  Emit("error", "the page's web process ended");
}

// Inside the game's window the margins place our window; on our own they pad the view.
void Place(Helper& h) {
  GdkWindow* own = gtk_widget_get_window(h.window);
  // Needs a realized window, since an unrealized one has no GdkWindow yet; `own` is tested before
  // its display is asked for. On a display other than X11 the window stays where it is.
  if (!h.parent || !own || !GDK_IS_X11_DISPLAY(gdk_window_get_display(own))) return;
  GdkDisplay* display = gdk_window_get_display(own);
  Display* x = GDK_DISPLAY_XDISPLAY(display);
  ::Window root = 0;
  int px = 0, py = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  gdk_x11_display_error_trap_push(display);  // a parent that has gone must not end the helper
  if (XGetGeometry(x, h.parent, &root, &px, &py, &width, &height, &border, &depth)) {
    const auto [left, top, right, bottom] = h.margins;
    // X refuses a window of zero width or height, so margins wider than the parent still leave 1
    // pixel. A 1080x1920 parent with margins 0 100 0 200 gives 1080x1620 at (0, 100).
    const int w = std::max(1, static_cast<int>(width) - left - right);
    const int ht = std::max(1, static_cast<int>(height) - top - bottom);
    // GTK is told the size as well, so that it lays out the view to match what the X calls below
    // set directly.
    gtk_window_resize(GTK_WINDOW(h.window), w, ht);
    XReparentWindow(x, gdk_x11_window_get_xid(own), h.parent, left, top);
    XMoveResizeWindow(x, gdk_x11_window_get_xid(own), left, top, w, ht);
    XFlush(x);
  }
  gdk_x11_display_error_trap_pop_ignored(display);
}

// Parses into a local array first, so a payload with fewer than four numbers leaves the old
// margins in force. With a parent they are kept for later calls of Place too.
void SetMargins(Helper& h, const std::string& payload) {
  int m[4] = {0, 0, 0, 0};
  if (std::sscanf(payload.c_str(), "%d %d %d %d", &m[0], &m[1], &m[2], &m[3]) != 4) return;
  std::copy(m, m + 4, h.margins);
  if (h.parent) {
    Place(h);
    return;
  }
  gtk_widget_set_margin_start(GTK_WIDGET(h.view), m[0]);
  gtk_widget_set_margin_top(GTK_WIDGET(h.view), m[1]);
  gtk_widget_set_margin_end(GTK_WIDGET(h.view), m[2]);
  gtk_widget_set_margin_bottom(GTK_WIDGET(h.view), m[3]);
}

// Carries out one command; an unknown verb is ignored.
void Run(Helper& h, const protocol::Parsed& c) {
  if (c.verb == "load") {
    webkit_web_view_load_uri(h.view, c.payload.c_str());
  } else if (c.verb == "show") {
    gtk_widget_show_all(h.window);
    // Placed again on each show, because the parent may have changed size since; only "show" and
    // "margins" trigger this.
    if (h.parent)
      Place(h);
    else
      gtk_window_present(GTK_WINDOW(h.window));
  } else if (c.verb == "hide") {
    gtk_widget_hide(h.window);
  } else if (c.verb == "eval") {
    // Runs in the page's own script world, where window.inkcart is visible. With no callback the
    // result is dropped, so a script answers through postMessage.
    webkit_web_view_evaluate_javascript(h.view, c.payload.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
  } else if (c.verb == "zoom") {
    // The payload is a percentage: "150" becomes 1.5. Build limits zoom to text, so images keep
    // their size.
    webkit_web_view_set_zoom_level(h.view, std::atof(c.payload.c_str()) / 100.0);
  } else if (c.verb == "margins") {
    SetMargins(h, c.payload);
  } else if (c.verb == "quit") {
    gtk_main_quit();
  }
}

// Collects bytes and runs each complete line. After "load X\nsho" the load runs and "sho" waits
// for the next read. Bytes still unfinished when the input ends are dropped.
gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer data) {
  auto& h = *static_cast<Helper*>(data);
  char chunk[4096];
  // What is there now, not a full buffer: the channel's own read would wait for 4096 bytes.
  const ssize_t got =
      (condition & G_IO_IN) ? read(g_io_channel_unix_get_fd(channel), chunk, sizeof chunk) : 0;
  if (got <= 0) {
    gtk_main_quit();
    return FALSE;
  }
  h.input.append(chunk, static_cast<size_t>(got));
  // The line is erased only after Run returns, since Parse is given a view into this buffer.
  // "quit" merely makes gtk_main return later, so lines already read behind it still run.
  for (size_t end; (end = h.input.find('\n')) != std::string::npos; h.input.erase(0, end + 1))
    Run(h, protocol::Parse(std::string_view(h.input).substr(0, end)));
  return TRUE;
}

void Build(Helper& h) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // The name "inkcart" must be the same in this signal, in the registration below and in kBridge.
  // Connecting before registering means no message can arrive unheard.
  g_signal_connect(content, "script-message-received::inkcart", G_CALLBACK(OnMessage), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "inkcart");
  webkit_user_content_manager_add_script(
      content, webkit_user_script_new(kBridge, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  // A view takes its content manager only at creation, so this one has to exist first.
  h.view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(content));
  webkit_settings_set_zoom_text_only(webkit_web_view_get_settings(h.view), TRUE);
  g_signal_connect(h.view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
  g_signal_connect(h.view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
  g_signal_connect(h.view, "web-process-terminated", G_CALLBACK(OnWebProcessTerminated), nullptr);

  h.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(h.window), "Inkcart");
  gtk_window_set_default_size(GTK_WINDOW(h.window), 540, 960);
  gtk_container_add(GTK_CONTAINER(h.window), GTK_WIDGET(h.view));
  // Closing the window only hides it; the page lives on and "show" brings it back.
  g_signal_connect(h.window, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // Unlike gtk_init, this returns on failure, so the game can be told why. It also strips GTK's
  // own options from argv before the count below.
  if (!gtk_init_check(&argc, &argv)) {
    Emit("error", "no display for the page");
    return 1;
  }
  Helper helper;
  if (argc == 3 && std::string_view(argv[1]) == "--parent")
    helper.parent = std::strtoul(argv[2], nullptr, 10);
  Build(helper);
  // Creates the X window without showing it, so that margins sent before the first "show" can
  // already place it.
  if (helper.parent) gtk_widget_realize(helper.window);
  GIOChannel* input = g_io_channel_unix_new(0);
  // HUP and ERR are watched too, so the helper ends when the game's side of the pipe goes away.
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, &helper);
  Emit("ready");
  gtk_main();
  return 0;
}
