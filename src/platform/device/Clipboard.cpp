/*
 * Keeps the last text set in a process-wide string and also passes it to SDL when video is
 * running; Text reads the kept copy alone, so text copied in another program does not appear.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace platform::device {
namespace {
std::string g_text;
}

void Clipboard::SetText(const std::string& text) {
  g_text = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
    engine::base::Log::Warning("The system clipboard refused the text: {}", SDL_GetError());
}

std::string Clipboard::Text() { return g_text; }

}  // namespace platform::device
