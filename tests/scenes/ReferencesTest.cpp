#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/SoundBankFile.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

// Every text key, sound name and asset path that the sources and the packaged data ask for exists: the
// key in the English table (the string tables test holds the other languages to English), the sound in
// the game's bank, the path under assets/. The names are read from the sources themselves, so a new call
// is checked without anyone listing it. Names put together at run time ("icons/flag-{}.svg") are left to
// the loaders that build them.
namespace {

namespace fs = std::filesystem;
using engine::assets::Assets;
using engine::json::Value;

struct SourceFile {
  std::string path;  // relative to src/, for messages
  std::string code;  // comments blanked, string literals kept
};

// Blanks comments and includes so that a name in them asks for nothing; literals and line breaks stay.
std::string WithoutComments(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '"' || out[i] == '\'') {
      const char quote = out[i];
      for (++i; i < out.size() && out[i] != quote; ++i)
        if (out[i] == '\\') ++i;
    } else if (out.compare(i, 8, "#include") == 0) {  // a header is no asset
      for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (out.compare(i, 2, "//") == 0) {
      for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      const size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
      for (; i < end; ++i)
        if (out[i] != '\n') out[i] = ' ';
    }
  }
  return out;
}

std::vector<SourceFile> Sources() {
  std::vector<SourceFile> out;
  const fs::path root(INKCART_SOURCE_DIR);
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(e.path());
    std::ostringstream s;
    s << in.rdbuf();
    out.push_back({fs::relative(e.path(), root).generic_string(), WithoutComments(s.str())});
  }
  return out;
}

// The text of argument `index` of the call whose '(' is at `open`, or empty when it has fewer.
std::string Argument(const std::string& code, size_t open, int index) {
  int depth = 0, arg = 0;
  size_t start = open + 1;
  for (size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      for (++i; i < code.size() && code[i] != '"'; ++i)
        if (code[i] == '\\') ++i;
    } else if (c == '(' || c == '{' || c == '[') {
      ++depth;
    } else if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) return arg == index ? code.substr(start, i - start) : std::string();
    } else if (c == ',' && depth == 1) {
      if (arg == index) return code.substr(start, i - start);
      ++arg;
      start = i + 1;
    }
  }
  return {};
}

std::vector<std::string> Literals(const std::string& text) {
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

// A reference and where it was asked for.
using Wanted = std::map<std::string, std::string>;

void Want(Wanted& wanted, const std::string& name, const std::string& where) { wanted.emplace(name, where); }

// Every literal in argument `index` of calls to `function` (a name such as "Tr" or a member call such as
// ".Text"), so that `Tr(boss ? "a" : "b")` asks for both.
void CallLiterals(const SourceFile& f, const std::string& function, int index, Wanted& wanted) {
  const bool member = function.front() == '.';
  const std::string name = member ? function.substr(1) : function;
  const std::regex call((member ? R"((?:\.|->))" : R"((?:^|[^\w.>]))") + name + R"(\s*\()");
  for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), call); it != std::sregex_iterator();
       ++it) {
    const size_t open = static_cast<size_t>(it->position() + it->length() - 1);
    for (const auto& text : Literals(Argument(f.code, open, index))) Want(wanted, text, f.path);
  }
}

struct Referenced {
  Wanted texts, sounds, assets;
};

// A sound range plays base<from> up to base<to - 1>, or the base itself when it is empty.
void WantRange(Wanted& wanted, const std::string& base, int from, int to, const std::string& where) {
  if (to <= from) return Want(wanted, base, where);
  for (int n = from; n < to; ++n) Want(wanted, base + std::to_string(n), where);
}

bool IsPattern(const std::string& name) {
  return name.empty() || name.find('{') != name.npos || name.back() == '/' || name.back() == '-' ||
         name.back() == '_' || name.back() == '.';
}

// Sound declarations: `kBoostSound = "a"`, `damageSounds{"a", "b"}`, and a SoundRange `SFX{"shot", {1, 4}}`
// that plays shot1 to shot3.
void SoundDeclarations(const SourceFile& f, Wanted& wanted) {
  static const std::regex declaration(
      R"re(\b\w*(?:Sound|SFX)\w*\s*(?:=\s*|\{)((?:"[^"]*"\s*,?\s*)+)(?:\{(\d+),\s*(\d+)\})?)re");
  for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), declaration);
       it != std::sregex_iterator(); ++it) {
    const size_t lineStart = f.code.rfind('\n', static_cast<size_t>(it->position())) + 1;
    const std::string line = f.code.substr(lineStart, f.code.find('\n', lineStart) - lineStart);
    if (line.find("SoundRange") == line.npos) {
      for (const auto& name : Literals((*it)[1])) Want(wanted, name, f.path);
      continue;
    }
    const int from = (*it)[2].matched ? std::stoi((*it)[2]) : 1;
    const int to = (*it)[3].matched ? std::stoi((*it)[3]) : 4;
    for (const auto& base : Literals((*it)[1])) WantRange(wanted, base, from, to, f.path);
  }
}

std::set<std::string> AssetFolders() {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(Assets::Root()))
    if (e.is_directory()) out.insert(e.path().filename().string() + "/");
  return out;
}

bool StartsWithFolder(const std::string& name, const std::set<std::string>& folders) {
  const size_t slash = name.find('/');
  return slash != name.npos && folders.count(name.substr(0, slash + 1));
}

Referenced FromSources() {
  Referenced r;
  const auto folders = AssetFolders();
  for (const SourceFile& f : Sources()) {
    CallLiterals(f, "Tr", 0, r.texts);
    CallLiterals(f, "Keyed", 1, r.texts);
    CallLiterals(f, ".Text", 0, r.texts);
    static const std::regex keyField(R"re(\.key\s*=\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), keyField); it != std::sregex_iterator();
         ++it)
      Want(r.texts, (*it)[1], f.path);
    for (const char* play : {"PlaySound", "StopSound", "Play", ".Play", ".PlayUI", ".PlayAt", ".PlayPitchUp"})
      CallLiterals(f, play, 0, r.sounds);
    SoundDeclarations(f, r.sounds);
    for (const auto& text : Literals(f.code))
      if (StartsWithFolder(text, folders)) Want(r.assets, text, f.path);
  }
  // Names put together at run time are checked by whatever builds them.
  for (auto it = r.texts.begin(); it != r.texts.end();) it = IsPattern(it->first) ? r.texts.erase(it) : ++it;
  for (auto it = r.assets.begin(); it != r.assets.end();)
    it = IsPattern(it->first) ? r.assets.erase(it) : ++it;
  return r;
}

// Data asks for paths as values that begin with an asset folder, and for sounds as "…Sound"/"sound" fields:
// a name, or {"name", "range": [from, to]}.
void FromData(const Value& v, const std::string& file, const std::string& key,
              const std::set<std::string>& folders, Referenced& r) {
  const bool soundField = key == "sound" || (key.size() > 5 && key.ends_with("Sound"));
  if (v.IsObject()) {
    if (soundField && v.Find("name") && v.Find("name")->IsString()) {
      int from = 1, to = 2;
      if (const Value* range = v.Find("range"); range && range->IsArray() && range->Size() == 2) {
        from = static_cast<int>(range->AsArray()[0].AsDouble());
        to = static_cast<int>(range->AsArray()[1].AsDouble());
      }
      WantRange(r.sounds, v.Find("name")->AsString(), from, to, file);
    }
    for (const auto& [k, child] : v.AsObject()) FromData(child, file, k, folders, r);
  } else if (v.IsArray()) {
    for (const auto& child : v.AsArray()) FromData(child, file, key, folders, r);
  } else if (v.IsString()) {
    if (soundField) Want(r.sounds, v.AsString(), file);
    if (StartsWithFolder(v.AsString(), folders) && !IsPattern(v.AsString()))
      Want(r.assets, v.AsString(), file);
  }
}

Referenced FromData() {
  Referenced r;
  const auto folders = AssetFolders();
  for (const auto& e : fs::recursive_directory_iterator(Assets::Root())) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    const std::string file = fs::relative(e.path(), Assets::Root()).generic_string();
    if (file.starts_with("strings/")) continue;
    FromData(Assets::ReadJson(file), file, "", folders, r);
  }
  return r;
}

bool AssetExists(const std::string& path) {
  std::error_code ec;
  return Assets::Exists(path) || Assets::Exists(path + ".json") || fs::is_directory(Assets::PathOf(path), ec);
}

std::set<std::string> BankSounds() {
  std::string group;
  std::set<std::string> out;
  for (const auto& s : core::services::LoadSoundBank("sounds/banks/game.json", group)) out.insert(s.name);
  return out;
}

void ExpectAllExist(const Referenced& r, const char* from) {
  const Value en = Assets::ReadJson("strings/en.json");
  for (const auto& [key, where] : r.texts)
    EXPECT_TRUE(en.Find(key)) << from << " " << where << " asks for text " << key;
  const auto bank = BankSounds();
  for (const auto& [name, where] : r.sounds)
    EXPECT_TRUE(bank.count(name)) << from << " " << where << " asks for sound " << name;
  for (const auto& [path, where] : r.assets)
    EXPECT_TRUE(AssetExists(path)) << from << " " << where << " asks for asset " << path;
}

TEST(References, EveryTextSoundAndAssetThatTheSourcesAskForExists) {
  const Referenced r = FromSources();
  // The scan itself reads each kind of call: a scan that silently found nothing would pass.
  EXPECT_TRUE(r.texts.count("common.you"));      // Tr("common.you")
  EXPECT_TRUE(r.texts.count("lose.revenge"));    // Keyed(revenge, "lose.revenge")
  EXPECT_TRUE(r.texts.count("quests.title"));    // kit::Title(card, {.key = "quests.title", ...})
  EXPECT_TRUE(r.sounds.count("newRankUp"));      // PlaySound(flag ? "newRankUp" : "fanfare")
  EXPECT_TRUE(r.sounds.count("itemConnected"));  // kBoostSound = "itemConnected"
  EXPECT_TRUE(r.sounds.count("shot3"));          // SoundRange SFX{"shot", {1, 4}}
  EXPECT_FALSE(r.sounds.count("shot4"));
  EXPECT_TRUE(r.assets.count("icons/coin.svg"));
  EXPECT_TRUE(r.assets.count("sounds/banks/game.json"));
  ExpectAllExist(r, "source");
}

TEST(References, EverySoundAndAssetThatThePackagedDataAsksForExists) {
  const Referenced r = FromData();
  EXPECT_TRUE(r.sounds.count("waterAmbience"));  // "ambientSound": "waterAmbience"
  EXPECT_TRUE(r.sounds.count("explosion2"));     // "explosionSound": {"name": "explosion", "range": [1, 3]}
  EXPECT_TRUE(r.assets.count("arenas/flat.json"));
  ExpectAllExist(r, "data");
}

TEST(References, CommentsAskForNothingAndArgumentsSplitAtTheirOwnLevel) {
  EXPECT_EQ(Literals(WithoutComments("a(\"x\"); // Tr(\"y\")\n/* \"z\" */ b(\"w\")")),
            (std::vector<std::string>{"x", "w"}));
  EXPECT_EQ(WithoutComments("s = \"http://a\";"), "s = \"http://a\";");
  const std::string code = "Keyed(f(a, \"no\"), c ? \"yes\" : \"also\", {\"x\", 1})";
  EXPECT_EQ(Literals(Argument(code, 5, 1)), (std::vector<std::string>{"yes", "also"}));
  EXPECT_EQ(Argument(code, 5, 3), "");
}

}  // namespace
