/*
 * Finds the interface's font files, opens them with SDL_ttf and answers metrics and bitmaps for
 * single code points. Lookup chooses the face and advance of a code point and remembers them;
 * measuring and drawing both go through it, so they agree on the face. Faces are opened at
 * kRasterSize, and public metrics are scaled from there in proportion to the size asked for. If
 * the library or a face is missing, its pointer stays null and the fixed fallback metrics take its
 * place.
 */
#include "engine/ui/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"

namespace engine::ui {

namespace {
namespace fs = std::filesystem;

// File names by preference for each face.
const std::vector<std::vector<std::string>> kFiles = {
    {"Roboto-Black.ttf", "Roboto-Bold.ttf"},
    {"NotoSansCJK-Black.ttc", "NotoSansCJK-Bold.ttc", "NotoSansCJK-Regular.ttc"},
    {"NotoColorEmoji.ttf"},
};

// The user's folders come before the system's, so a user's copy of a file is found first.
std::vector<fs::path> FontFolders() {
  std::vector<fs::path> out;
  if (const char* data = std::getenv("XDG_DATA_HOME")) out.push_back(fs::path(data) / "fonts");
  if (const char* home = std::getenv("HOME")) {
    out.push_back(fs::path(home) / ".local/share/fonts");
    out.push_back(fs::path(home) / ".fonts");
  }
  out.push_back("/usr/local/share/fonts");
  out.push_back("/usr/share/fonts");
  return out;
}

// Names are the outer loop: a preferred file in the last folder beats a second choice in the
// first. An empty path means that none was found.
fs::path FindFont(const std::vector<std::string>& names, const std::vector<fs::path>& folders) {
  for (const std::string& name : names) {
    for (const fs::path& folder : folders) {
      // The error code overloads keep a missing or unreadable folder from throwing; an error
      // during the walk only ends the search of that folder.
      std::error_code ec;
      if (!fs::is_directory(folder, ec)) continue;
      for (auto it =
               fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
           !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == name) return it->path();
    }
  }
  return {};
}

constexpr char32_t kIndicatorA = 0x1F1E6;
bool IsIndicator(char32_t c) { return c >= kIndicatorA && c < kIndicatorA + 26; }
// There are 676 possible pairs, so joined flags take the code points 0xF0000 to 0xF02A3, which lie
// in a private use plane.
bool IsFlag(char32_t c) { return c >= Fonts::kFlagBase && c < Fonts::kFlagBase + 26 * 26; }

// The two regional indicator letters of a joined flag, as UTF-8.
std::string FlagText(char32_t flag) {
  // The letters F (5) and R (17) are joined as kFlagBase + 147; dividing by 26 gives 5 and 17
  // back. The first becomes 0x1F1EB, written as the bytes F0 9F 87 AB. Indicators lie above
  // 0xFFFF, so the four-byte form is always right.
  std::string out;
  for (char32_t letter : {(flag - Fonts::kFlagBase) / 26, (flag - Fonts::kFlagBase) % 26}) {
    const char32_t c = kIndicatorA + letter;
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Limits the emoji face to picture ranges, since an emoji font may also carry glyphs for digits
// and other plain characters.
bool IsEmoji(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F1E6 && c <= 0x1F1FF);
}
}  // namespace

struct Fonts::Impl {
  TTF_Font* faces[faceCount] = {};
  float unit[faceCount] = {1, 1, 1};  // face raster units to primary raster units
  float lineSkip = kRasterSize * 1.2f;
  float ascent = kRasterSize * 0.95f;
  struct Glyph {
    int face;
    float advance;  // at kRasterSize, primary units
  };
  std::unordered_map<char32_t, Glyph> glyphs;

  // Faces are tried in the order of the enum. Misses are remembered too, with face -1 and an
  // advance of 0.55 of the size, so a missing glyph still takes up room: 11 units at size 20. The
  // cache is never emptied, which holds because the faces do not change after construction.
  Glyph Lookup(char32_t c) {
    if (auto it = glyphs.find(c); it != glyphs.end()) return it->second;
    Glyph g{-1, kRasterSize * 0.55f};
    if (IsFlag(c)) return glyphs.emplace(c, Flag(c)).first->second;
    for (int f = 0; f < faceCount; ++f) {
      if (!faces[f] || (f == emoji && !IsEmoji(c)) || !TTF_GlyphIsProvided32(faces[f], c)) continue;
      int minx, maxx, miny, maxy, advance;
      if (TTF_GlyphMetrics32(faces[f], c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
      g = {f, advance * unit[f]};
      break;
    }
    if (g.face < 0 && faces[primary] && c == U' ') g.advance = kRasterSize * 0.25f;
    glyphs.emplace(c, g);
    return g;
  }
  // A joined flag has no glyph under its private code point, so its width is measured by setting
  // the two indicator letters as text. If that fails it counts as 1.1 of the size wide.
  Glyph Flag(char32_t c) {
    int w = 0, h = 0;
    if (!faces[emoji] || TTF_SizeUTF8(faces[emoji], FlagText(c).c_str(), &w, &h) != 0 || w == 0)
      return {-1, kRasterSize * 1.1f};
    return {emoji, static_cast<float>(w) * unit[emoji]};
  }
};

void Fonts::JoinFlags(std::u32string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (IsIndicator(text[i]) && IsIndicator(text[i + 1])) {
      // Pairs are taken from the left: A B C becomes the flag AB, stored as kFlagBase + 1, and a
      // single C. After the erase the loop goes on behind the flag, so a letter is never used
      // twice.
      text[i] = kFlagBase + (text[i] - kIndicatorA) * 26 + (text[i + 1] - kIndicatorA);
      text.erase(i + 1, 1);
    }
}

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    base::Log::Warning("Interface text: the font library did not start ({}); text is measured, not drawn",
                       TTF_GetError());
    return;
  }
  const auto folders = FontFolders();
  for (int f = 0; f < faceCount; ++f) {
    const fs::path path = FindFont(kFiles[f], folders);
    if (path.empty()) {
      base::Log::Warning("Interface text: no {} in the system font folders", kFiles[f][0]);
      continue;
    }
    impl_->faces[f] = TTF_OpenFont(path.c_str(), static_cast<int>(kRasterSize));
    if (!impl_->faces[f])
      base::Log::Warning("Interface text: cannot open {}: {}", path.string(), TTF_GetError());
  }
  // Without a primary face the fallback metrics and an emoji unit of 1 remain. With line heights
  // of 80 for the primary face and 120 for the emoji, the unit is 0.9 * 80 / 120 = 0.6.
  if (TTF_Font* p = impl_->faces[primary]) {
    impl_->lineSkip = static_cast<float>(TTF_FontLineSkip(p));
    impl_->ascent = static_cast<float>(TTF_FontAscent(p));
    // Emoji come at one bitmap size; they are scaled to sit in the primary face's line.
    if (TTF_Font* e = impl_->faces[emoji]) impl_->unit[emoji] = 0.9f * TTF_FontHeight(p) / TTF_FontHeight(e);
  }
}

Fonts::~Fonts() {
  for (TTF_Font*& f : impl_->faces)
    if (f) TTF_CloseFont(std::exchange(f, nullptr));
}

bool Fonts::Available() const { return impl_->faces[primary] != nullptr; }
int Fonts::FaceOf(char32_t c) { return impl_->Lookup(c).face; }
float Fonts::Advance(char32_t c, float size) { return impl_->Lookup(c).advance * size / kRasterSize; }
float Fonts::LineHeight(float size) const { return impl_->lineSkip * size / kRasterSize; }
float Fonts::Ascent(float size) const { return impl_->ascent * size / kRasterSize; }

bool Fonts::Rasterise(char32_t c, Bitmap& out) {
  const int face = FaceOf(c);
  if (face < 0) return false;
  TTF_Font* font = impl_->faces[face];
  SDL_Surface* glyph = IsFlag(c)
                           ? TTF_RenderUTF8_Blended(font, FlagText(c).c_str(), SDL_Color{255, 255, 255, 255})
                           : TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
  if (!glyph) return false;
  // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order that
  // `rgba` promises. `out` is written only after this succeeds, so a false return leaves it as it
  // was.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(glyph);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.scale = impl_->unit[face];
  out.colour = face == emoji;
  // Emoji are centred in the line; other faces are moved to share the primary baseline. With a
  // primary ascent of 60, a CJK face with an ascent of 74 gets a top of -14, and the primary face
  // itself gets 0.
  out.top = face == emoji ? (impl_->lineSkip - rgba->h * out.scale) / 2
                          : impl_->ascent - TTF_FontAscent(font) * impl_->unit[face];
  out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row, because a surface's pitch can be wider than its pixels while `rgba` is
  // tightly packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace engine::ui
