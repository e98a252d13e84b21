#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Fonts.h"

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
    bool ok = length > 0 && i + length <= s.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + k]);
      ok = (cont >> 6) == 0x2;
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back(ok ? c : U'\uFFFD');
    i += ok ? length : 1;
  }
  return out;
}

namespace {
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80 && c < 0xA000; }
// A run of katakana is one loanword ("ランダム"): broken inside, it reads as two words. The middle dot
// between two loanwords is a place to break.
bool Katakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FF && c != 0x30FB; }
bool InsideKatakanaWord(char32_t before, char32_t c) { return Katakana(before) && Katakana(c); }
// Closing marks that never begin a line: the ideograph before them goes along to the next one.
bool NoLineStart(char32_t c) {
  return std::u32string_view(U"、。，．！？）」』〕】〉》ー!?),.:;").find(c) != std::u32string_view::npos;
}

float Width(const std::u32string& s, float size) {
  float w = 0;
  for (char32_t c : s) w += Fonts::Get().Advance(c, size);
  return w;
}

// Greedy breaking of one paragraph.
void Wrap(const std::u32string& para, float size, float maxWidth, TextBlock& block) {
  std::vector<TextLine>& out = block.lines;
  const size_t first = out.size();  // this paragraph's first line
  Fonts& fonts = Fonts::Get();
  std::u32string line;
  float width = 0;
  size_t lastBreak = std::u32string::npos;  // index in line after which a break may go
  for (char32_t c : para) {
    const float advance = fonts.Advance(c, size);
    if (c != U' ' && width + advance > maxWidth && !line.empty()) {
      std::u32string rest;
      if (NoLineStart(c) && lastBreak == line.size() && line.size() > 1 && BreaksAnywhere(line.back()))
        lastBreak = line.size() - 1;
      if (lastBreak == std::u32string::npos && line.back() != U' ' &&
          (!BreaksAnywhere(c) || InsideKatakanaWord(line.back(), c)))
        block.brokeWord = true;
      if (lastBreak != std::u32string::npos && lastBreak < line.size()) {
        rest = line.substr(lastBreak);
        line.resize(lastBreak);
      }
      while (!line.empty() && line.back() == U' ') line.pop_back();
      out.push_back({line, Width(line, size)});
      line = rest;
      width = Width(line, size);
      lastBreak = std::u32string::npos;
    }
    if (BreaksAnywhere(c) && !NoLineStart(c) && !line.empty() && !InsideKatakanaWord(line.back(), c))
      lastBreak = line.size();
    line.push_back(c);
    width += advance;
    // A hyphen stays at the end of its line, as a compound breaks in print ("Haut-de-/forme").
    if (c == U' ' || (c == U'-' && line.size() > 1) || (BreaksAnywhere(c) && !Katakana(c)))
      lastBreak = line.size();
  }
  while (!line.empty() && line.back() == U' ') line.pop_back();
  // One ideograph or kana left alone on the last line ("受け取/る") reads as a broken word too.
  if (out.size() > first && line.size() == 1 && BreaksAnywhere(line[0])) block.brokeWord = true;
  out.push_back({line, Width(line, size)});
}
}  // namespace

TextBlock LayoutText(std::string_view text, float size, float maxWidth, bool wrap) {
  TextBlock block;
  block.size = size;
  block.lineHeight = Fonts::Get().LineHeight(size);
  std::u32string all = DecodeUtf8(text);
  Fonts::JoinFlags(all);
  size_t start = 0;
  while (true) {
    const size_t nl = all.find(U'\n', start);
    const std::u32string para =
        all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (wrap) {
      Wrap(para, size, maxWidth, block);
    } else {
      block.lines.push_back({para, Width(para, size)});
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  for (const TextLine& l : block.lines) block.extent.x = std::max(block.extent.x, l.width);
  block.extent.y = block.lineHeight * static_cast<float>(block.lines.size());
  return block;
}

}  // namespace engine::ui
