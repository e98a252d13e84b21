#pragma once
// The line protocol between the game and its web page helper: one "verb payload" line per request or
// event, the payload with backslash, newline and carriage return escaped so that any text fits a line.
// Header-only: the helper program includes it too.
#include <string>
#include <string_view>

namespace platform::webview::protocol {

inline std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

inline std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

inline std::string Line(std::string_view verb, std::string_view payload = {}) {
  std::string line(verb);
  if (!payload.empty()) line += ' ' + Escape(payload);
  return line + '\n';
}

struct Parsed {
  std::string verb, payload;
};

inline Parsed Parse(std::string_view line) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) return {std::string(line), {}};
  return {std::string(line.substr(0, space)), Unescape(line.substr(space + 1))};
}

}  // namespace platform::webview::protocol
