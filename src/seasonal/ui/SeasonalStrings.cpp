/*
 * Finds the UI's texts in the player's language and formats their arguments and the remaining
 * times. A key is tried in an external resolver, the current language's table and the fallback
 * language's table, and is itself shown if all of them fail. The language comes from a hook, whose
 * answer is normalised to a supported code. Tables are loaded on first use and kept, together with
 * the last hook answer and the warning flags, in file-level state that the two ResetForTests
 * methods clear between them.
 */
#include "seasonal/ui/SeasonalStrings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace seasonal::ui {

using engine::base::Log;

namespace {
// Has no value until the hook has answered once, so even an empty first answer is normalised and
// not taken for a repeat.
std::optional<std::string> s_lastRaw;
std::string s_lastCode = SeasonalLocale::Fallback;
bool s_warnedNoHook = false, s_warnedHookFailed = false;
// An entry without a table records that the language has none to offer, so its file is not tried
// again at every lookup.
std::map<std::string, std::optional<SeasonalStrings::Table>, std::less<>> s_tables;

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // Taking the character as unsigned char keeps bytes above 127 from reaching tolower as negative
  // values, which is undefined behaviour.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
}  // namespace

const std::set<std::string>& SeasonalLocale::Supported() {
  static const std::set<std::string> codes = {"en", "es", "fr", "de", "it", "pt",
                                              "ru", "ja", "ko", "id", "zh", "zh-tw"};
  return codes;
}

std::string SeasonalLocale::Current() {
  if (!Override) {
    // Texts are fetched often, so the exchange lets this warning through only once until a reset.
    if (!std::exchange(s_warnedNoHook, true))
      Log::Warning(
          "[SeasonalEvents] SeasonalLocale.Override is not set: the seasonal UI is in English. Set it in the "
          "game's installer to follow the game's language.");
    return Fallback;
  }
  std::string raw;
  try {
    raw = Override();
  } catch (const std::exception& e) {
    if (!std::exchange(s_warnedHookFailed, true))
      Log::Warning(
          "[SeasonalEvents] SeasonalLocale.Override threw, the seasonal UI falls back to English: {}",
          e.what());
    return Fallback;
  }
  // The hook is asked on every call, so a change of language shows at the next text; only the
  // normalising is saved when the answer repeats.
  if (s_lastRaw && *s_lastRaw == raw) return s_lastCode;
  s_lastRaw = raw;
  s_lastCode = Normalize(raw).value_or(Fallback);
  return s_lastCode;
}

std::optional<std::string> SeasonalLocale::Normalize(std::string_view language) {
  std::string s = Lower(Trim(language));
  if (s.empty()) return std::nullopt;
  std::replace(s.begin(), s.end(), '_', '-');
  if (auto code = FromName(s)) return code;
  // Chinese is settled before the cut at the dash, because script and region decide the table.
  // "zh_Hant_HK" gives "zh-tw", while "zh-Hans-HK" gives "zh", since an explicit hans outweighs
  // the region.
  if (s.rfind("zh", 0) == 0) {
    const bool hans = s.find("hans") != std::string::npos;
    const bool traditional =
        s.find("hant") != std::string::npos || EndsWith(s, "-tw") || EndsWith(s, "-hk") || EndsWith(s, "-mo");
    return !hans && traditional ? "zh-tw" : "zh";
  }
  const auto dash = s.find('-');
  // Other languages drop their region: "pt-br" becomes "pt".
  if (dash != std::string::npos && dash > 0) s = s.substr(0, dash);
  // "in" is the older ISO code for Indonesian, which some systems still report.
  if (s == "in") s = "id";
  if (Supported().count(s)) return s;
  return std::nullopt;
}

std::optional<std::string> SeasonalLocale::FromName(std::string_view value) {
  if (auto code = FromCompactName(value)) return code;
  // The whole value is tried first, so "chinese (traditional)" keeps its variant. "english (united
  // states)" matches nothing as a whole and is tried again as "english".
  const auto paren = value.find('(');
  if (paren != std::string_view::npos && paren > 0) return FromCompactName(value.substr(0, paren));
  return std::nullopt;
}

std::optional<std::string> SeasonalLocale::FromCompactName(std::string_view value) {
  static const std::map<std::string, std::string, std::less<>> names = {{"english", "en"},
                                                                        {"spanish", "es"},
                                                                        {"french", "fr"},
                                                                        {"german", "de"},
                                                                        {"italian", "it"},
                                                                        {"portuguese", "pt"},
                                                                        {"portuguesebrazil", "pt"},
                                                                        {"portuguesebrazilian", "pt"},
                                                                        {"russian", "ru"},
                                                                        {"japanese", "ja"},
                                                                        {"korean", "ko"},
                                                                        {"indonesian", "id"},
                                                                        {"chinese", "zh"},
                                                                        {"chinesesimplified", "zh"},
                                                                        {"chinesetraditional", "zh-tw"}};
  // "portuguese (brazil)" becomes "portuguesebrazil". The names are in lower case, so the value
  // must be too, as Normalize leaves it.
  std::string compact;
  for (char c : value)
    if (c != ' ' && c != '(' && c != ')') compact += c;
  auto it = names.find(compact);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> SeasonalLocale::FromCodeOrName(std::string_view code, std::string_view name) {
  // The name counts only when the code is empty or leads to no supported language.
  if (auto c = Normalize(code)) return c;
  return Normalize(name);
}

void SeasonalLocale::ResetForTests() {
  Override = {};
  s_lastRaw.reset();
  s_lastCode = Fallback;
  s_warnedNoHook = s_warnedHookFailed = false;
}

std::string FormatComposite(std::string_view f, const std::vector<std::string>& args) {
  // A stray closing brace, an unclosed field, an index that is not all digits or one beyond the
  // arguments returns the format unchanged, so no half-filled text is shown.
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '}') {
      if (i + 1 < f.size() && f[i + 1] == '}')
        ++i;
      else
        return std::string(f);
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const auto close = f.find('}', i);
    if (close == std::string_view::npos) return std::string(f);
    std::string_view field = f.substr(i + 1, close - i - 1);  // "{N}" or "{N:00}": argument, zero padding
    std::string_view pad;
    if (auto colon = field.find(':'); colon != std::string_view::npos) {
      pad = field.substr(colon + 1);
      field = field.substr(0, colon);
    }
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](unsigned char d) { return std::isdigit(d); }))
      return std::string(f);
    const size_t index = std::stoul(std::string(field));
    if (index >= args.size()) return std::string(f);
    std::string value = args[index];
    // Only a run of zeros after the colon pads; other formats are ignored. With "00", "7" becomes
    // "07" and "123" stays as it is.
    if (!pad.empty() && std::all_of(pad.begin(), pad.end(), [](char z) { return z == '0'; }) &&
        value.size() < pad.size())
      value.insert(0, pad.size() - value.size(), '0');
    out += value;
    // Moves to the closing brace, which the loop's own step then passes; otherwise it would be
    // read as a stray one.
    i = close;
  }
  return out;
}

std::string SeasonalStrings::GetWith(std::string_view key, const std::vector<std::string>& args) {
  std::optional<std::string> text;
  if (ExternalResolver) text = ExternalResolver(key);
  // An empty text counts as missing here and in the steps below, so a blank entry falls through to
  // the next source.
  if (!text || text->empty()) text = Lookup(SeasonalLocale::Current(), key);
  if (!text || text->empty()) text = Lookup(SeasonalLocale::Fallback, key);
  if (!text || text->empty()) text = std::string(key);
  // Without arguments the text is not formatted, so doubled braces and "{0}" stay as written.
  if (args.empty()) return *text;
  return FormatComposite(*text, args);
}

std::optional<std::string> SeasonalStrings::Lookup(std::string_view lang, std::string_view key) {
  if (lang.empty()) return std::nullopt;
  auto it = s_tables.find(lang);
  if (it == s_tables.end()) it = s_tables.emplace(std::string(lang), Load(lang)).first;
  if (!it->second) return std::nullopt;
  auto entry = it->second->find(key);
  if (entry == it->second->end()) return std::nullopt;
  return entry->second;
}

std::optional<SeasonalStrings::Table> SeasonalStrings::Load(std::string_view lang) {
  const std::string path = std::string(ResourcesFolder) + std::string(lang) + ".txt";
  // The code comes from the supported set, never from outside text, but a path is still refused.
  if (lang.find('/') != std::string_view::npos || lang.find("..") != std::string_view::npos)
    return std::nullopt;
  if (!engine::assets::Assets::Exists(path)) return std::nullopt;
  try {
    return Parse(engine::assets::Assets::ReadText(path));
  } catch (const std::exception& e) {
    // A failed read is treated like a missing file. Lookup stores that outcome, so the warning is
    // not repeated at each text.
    Log::Warning("[SeasonalEvents] {}", e.what());
    return std::nullopt;
  }
}

SeasonalStrings::Table SeasonalStrings::Parse(std::string_view text) {
  Table table;
  size_t start = 0;
  // The last line needs no newline: its end is cut to the text's size, and start then moves one
  // past it, which ends the loop.
  while (start <= text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    // The split is at the first equals sign, so "a = b=c" gives key "a" and value "b=c". A
    // repeated key keeps its last value.
    table[Trim(std::string_view(line).substr(0, eq))] = Trim(std::string_view(line).substr(eq + 1));
  }
  return table;
}

void SeasonalStrings::ResetForTests() {
  s_tables.clear();
  ExternalResolver = {};
}

std::string LocalisedString::Resolve(std::string_view lang, std::string_view fallback) const {
  const Entry* english = nullptr;
  const Entry* first = nullptr;
  for (const auto& e : entries) {
    if (e.text.empty()) continue;
    // An exact match wins wherever it stands in the list. English, then the first entry with text,
    // are used only after the whole list has been searched.
    if (e.lang == lang) return e.text;
    if (e.lang == "en") english = &e;
    if (!first) first = &e;
  }
  if (english) return english->text;
  if (first) return first->text;
  return std::string(fallback);
}

namespace {
struct Span {
  long long days, hours, minutes, seconds;
};
Span Split(double remaining) {
  // Zero, negative and NaN times fail the comparison and count as no time left.
  const long long total = remaining > 0 ? static_cast<long long>(std::floor(remaining)) : 0;
  // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}
std::string N(long long v) { return std::to_string(v); }
}  // namespace

std::string SeasonalTimeFormat::Short(double remaining) {
  const Span s = Split(remaining);
  // Shows two units and pads the second: 93784 seconds give "1d 02h".
  if (s.days > 0) return FormatComposite("{0}d {1:00}h", {N(s.days), N(s.hours)});
  if (s.hours > 0) return FormatComposite("{0}h {1:00}m", {N(s.hours), N(s.minutes)});
  return FormatComposite("{0}m {1:00}s", {N(s.minutes), N(s.seconds)});
}

std::string SeasonalTimeFormat::Remaining(double remaining) {
  const Span s = Split(remaining);
  if (s.days > 0) return FormatComposite("{0}d {1:00}h {2:00}m", {N(s.days), N(s.hours), N(s.minutes)});
  // Below a day the first unit is padded too, so the text keeps its length as the time runs down:
  // 3723 seconds give "01h 02m 03s".
  if (s.hours > 0)
    return FormatComposite("{0:00}h {1:00}m {2:00}s", {N(s.hours), N(s.minutes), N(s.seconds)});
  return FormatComposite("{0:00}m {1:00}s", {N(s.minutes), N(s.seconds)});
}

}  // namespace seasonal::ui
