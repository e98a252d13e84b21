/*
 * Splits link markup from text and finds the link under a point of a laid-out label. ParseLinks
 * gives the plain text and the links' ranges in it; the label is expected to show that same plain
 * text. LinkAt then goes from the point to a line, to a character, to its index in the plain text,
 * and looks that index up in the ranges.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

namespace {

constexpr std::string_view kOpen = "<link=", kClose = "</link>";

// Ranges count code points and not bytes, to match the char32_t text of the laid-out lines.
size_t CodePoints(std::string_view utf8) { return DecodeUtf8(utf8).size(); }

std::string Unquoted(std::string_view id) {
  if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
    id = id.substr(1, id.size() - 2);
  return std::string(id);
}

// The room is negative when the text overflows: centred text 20 wider than its box starts at -10.
float AlignedStart(Align a, float room) {
  return a == Align::start ? 0 : a == Align::center ? room / 2 : room;
}

// Where each laid-out line starts in the plain text: breaking drops the spaces and newlines between lines.
std::vector<size_t> LineStarts(const std::u32string& plain, const TextBlock& block) {
  std::vector<size_t> starts;
  size_t at = 0;
  for (const TextLine& line : block.lines) {
    // Skips a space or newline only where the line does not match yet, so leading spaces the line
    // kept are not lost. "ab cd" broken into "ab" and "cd" gives the starts 0 and 3.
    while (at < plain.size() && plain.compare(at, line.text.size(), line.text) != 0 &&
           (plain[at] == U' ' || plain[at] == U'\n'))
      ++at;
    starts.push_back(at);
    at += line.text.size();
  }
  return starts;
}

}  // namespace

LinkedText ParseLinks(std::string_view text) {
  LinkedText out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find(kOpen, at);
    const size_t idEnd = open == std::string_view::npos ? open : text.find('>', open);
    const size_t close = idEnd == std::string_view::npos ? idEnd : text.find(kClose, idEnd);
    // Markup without its closing part is no link and stays in the plain text as written.
    if (close == std::string_view::npos) break;
    out.plain.append(text.substr(at, open - at));
    TextLink link{Unquoted(text.substr(open + kOpen.size(), idEnd - open - kOpen.size()))};
    // "Hi <link=a>you</link>" gives the plain text "Hi you" and the range 3 to 6, end excluded.
    link.begin = CodePoints(out.plain);
    out.plain.append(text.substr(idEnd + 1, close - idEnd - 1));
    link.end = CodePoints(out.plain);
    // With an empty id or nothing between the tags, the text is kept but no link is recorded.
    if (!link.id.empty() && link.end > link.begin) out.links.push_back(std::move(link));
    at = close + kClose.size();
  }
  out.plain.append(text.substr(std::min(at, text.size())));
  return out;
}

// The point is measured from the top left of the label's box, in layout units, before any rotation
// of the label.
std::optional<std::string> LinkAt(const Label& label, const LinkedText& text, glm::vec2 point) {
  const TextBlock& block = label.block();
  const Rect* rect = label.object().Get<Rect>();
  if (text.links.empty() || block.lines.empty() || !rect || block.lineHeight <= 0) return std::nullopt;
  const glm::vec2 box = rect->box().Size();
  const float top = AlignedStart(label.vertical, box.y - block.extent.y);
  const int row = static_cast<int>(std::floor((point.y - top) / block.lineHeight));
  if (point.y < top || row < 0 || row >= static_cast<int>(block.lines.size())) return std::nullopt;
  const TextLine& line = block.lines[static_cast<size_t>(row)];
  float x = AlignedStart(label.horizontal, box.x - line.width);
  const std::u32string plain = DecodeUtf8(text.plain);
  size_t index = LineStarts(plain, block)[static_cast<size_t>(row)];
  for (char32_t c : line.text) {
    // Adds up advances at block.size, the size the text was laid out at after shrinking and
    // capping, so the character edges follow the fitted text.
    const float advance = Fonts::Get().Advance(c, block.size);
    if (point.x >= x && point.x < x + advance)
      for (const TextLink& link : text.links)
        if (index >= link.begin && index < link.end) return link.id;
    x += advance;
    ++index;
  }
  return std::nullopt;
}

}  // namespace engine::ui
