/*
 * Reads the level file into a MatchContent and checks it on the way, so that a bad reference stops
 * the load instead of surfacing when a level is built. Paths and Each walk the JSON lists. Load
 * first gathers the packaged arenas, which stand in for arena lists left empty, then fills the
 * sets in file order and last counts the numbered enemy templates. Sets are looked up by position,
 * so an entry is appended even when its inner list is absent.
 */
#include "battle/match/MatchContent.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "battle/arena/ArenaShape.h"
#include "engine/assets/Assets.h"

namespace battle::match {

namespace {

using engine::assets::Assets;
using engine::assets::Reader;

bool TemplateFileExists(const std::string& path) { return Assets::Exists(path + ".json"); }

enum class Kind { cartTemplate, arenaFile };

// A list of paths under `key`, each naming a file (a cart template without ".json", an arena file with it);
// empty when the key is absent and allowed.
std::vector<std::string> Paths(const Reader& r, std::string_view key, bool required,
                               Kind kind = Kind::cartTemplate) {
  std::vector<std::string> out;
  // Only an absent key is excused here; a key that is present must still hold a list, even an
  // optional one.
  if (!required && !r.Has(key)) return out;
  const Reader list = r.Child(key);
  if (!list.value().IsArray()) r.Fail(key, "expected a list");
  // An optional list may be empty, and callers use that empty result as the sign to fall back to
  // packaged files.
  if (required && list.Size() == 0) r.Fail(key, "empty list");
  for (size_t i = 0; i < list.Size(); ++i) {
    const Reader item = list.At(i);
    // The index goes into the error as the key, so a bad third entry is reported as "[2]".
    if (!item.value().IsString()) list.Fail("[" + std::to_string(i) + "]", "expected a template path");
    const std::string& path = item.value().AsString();
    // Only the existence check needs the full file name; the path is stored as written, because
    // cart templates are named without the extension everywhere else.
    const std::string file = kind == Kind::cartTemplate ? path + ".json" : path;
    if (!Assets::Exists(file)) list.Fail("[" + std::to_string(i) + "]", "no file " + file);
    out.push_back(path);
  }
  return out;
}

// A list of objects under `key`, each read by `one`.
template <class F>
void Each(const Reader& r, std::string_view key, bool required, F&& one) {
  if (!required && !r.Has(key)) return;
  const Reader list = r.Child(key);
  if (!list.value().IsArray()) r.Fail(key, "expected a list");
  if (required && list.Size() == 0) r.Fail(key, "empty list");
  for (size_t i = 0; i < list.Size(); ++i) one(list.At(i));
}

// Every field is optional: a missing path becomes an empty string and skips the file check, while
// a path that is given must name an existing template.
PredefinedPair ReadPair(const Reader& r) {
  PredefinedPair p;
  p.player = r.String("player", "");
  p.enemy = r.String("enemy", "");
  p.enemyName = r.String("enemyName", "");
  p.flag = r.Int("flag", 0);
  for (auto [key, path] : {std::pair{"player", &p.player}, std::pair{"enemy", &p.enemy}})
    if (!path->empty() && !TemplateFileExists(*path)) r.Fail(key, "no file " + *path + ".json");
  return p;
}

// Natural order: digit runs compare as numbers.
bool NaturalLess(const std::string& a, const std::string& b) {
  // The two positions move separately, since equal numbers can have runs of different length, such
  // as "7" and "007".
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      // For "Cart 2" and "Cart 10" the text matches up to the digits, then 2 < 10 decides; a plain
      // character comparison would put "10" first.
      const long na = std::stol(a.substr(i, ei - i)), nb = std::stol(b.substr(j, ej - j));
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One name ran out with all before it equal, so the one with less left sorts first: "Cart"
  // before "Cart 2". When both ran out this is false, as a strict ordering for std::sort requires.
  return a.size() - i < b.size() - j;
}

std::vector<std::string> PackagedBlueprints() {
  std::vector<std::string> out;
  // Dropping the five characters of ".json" turns file names into template paths, the form that
  // explicitly listed blueprints have.
  for (const std::string& file : Assets::List(MatchContent::kBlueprintFolder, ".json"))
    out.push_back(file.substr(0, file.size() - 5));
  std::sort(out.begin(), out.end(), NaturalLess);
  return out;
}

}  // namespace

// A path without a slash is returned whole, and one that ends in a slash gives an empty name.
std::string TemplateName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Stops at the first missing number: with files 0, 1 and 3 the count is 2, and number 3 is never
// reached. Each number below the count therefore names an existing template.
int MatchContent::CountTemplates(std::string_view folder, std::string_view prefix) {
  int n = 0;
  while (TemplateFileExists(fmt::format("{}/{}{}", folder, prefix, n))) ++n;
  return n;
}

MatchContent MatchContent::Load(std::string_view file) {
  const std::string name(file);
  const engine::json::Value root = Assets::ReadJson(file);
  const Reader r(name, root);
  MatchContent c;
  // A set or list without arenas named takes every packaged arena.
  const std::vector<std::string> all = Assets::List(arena::ArenaShape::kFolder, ".json");
  // Checked before any list is read, because this list is the fallback for each arena set and for
  // the battle arenas.
  if (all.empty())
    throw engine::assets::AssetError(fmt::format("No arena files in {}", arena::ArenaShape::kFolder));
  auto arenas = [&](const Reader& from, std::string_view key) {
    std::vector<std::string> list = Paths(from, key, false, Kind::arenaFile);
    return list.empty() ? all : list;
  };
  Each(r, "arenaSets", true, [&](const Reader& set) { c.arenaSets.push_back(arenas(set, "arenas")); });
  // A set without "overrides" still adds an empty list, which keeps the positions in step with the
  // arena set numbers.
  Each(r, "levelArenaOverrides", false, [&](const Reader& set) {
    auto& list = c.levelArenaOverrides.emplace_back();
    Each(set, "overrides", false, [&](const Reader& o) {
      list.push_back({o.Int("levelNumber"), o.String("arena")});
      if (!Assets::Exists(list.back().arena)) o.Fail("arena", "no file " + list.back().arena);
    });
  });
  // No fallback here: bossArenas simply stays empty when the file names none.
  c.bossArenas = Paths(r, "bossArenas", false, Kind::arenaFile);
  c.battleArenas = arenas(r, "battleArenas");
  // A set without blueprints named takes every packaged one, "Cart 2" before "Cart 10".
  Each(r, "blueprintSets", true, [&](const Reader& set) {
    std::vector<std::string> list = Paths(set, "blueprints", false);
    c.blueprintSets.push_back(list.empty() ? PackagedBlueprints() : list);
    // Tested after the fallback, so it fails only when the set names nothing and the blueprint
    // folder has nothing either.
    if (c.blueprintSets.back().empty())
      set.Fail("blueprints", std::string("none in ") + std::string(kBlueprintFolder));
  });
  c.extraBlueprints = Paths(r, "extraBlueprints", false);
  Each(r, "predefinedPairsSets", true, [&](const Reader& set) {
    auto& pairs = c.predefinedPairsSets.emplace_back();
    Each(set, "pairs", false, [&](const Reader& p) { pairs.push_back(ReadPair(p)); });
  });
  c.enemyPrefabCount = CountTemplates(kEnemyFolder, "EnemyCart_");
  c.enemyStrongPrefabCount = CountTemplates(kStrongFolder, "StrongEnemy_");
  c.enemyStrongNewPrefabCount = CountTemplates(kStrongNewFolder, "StrongEnemy_");
  // Either of the first two folders is enough to go on; the third may be empty without failing the
  // load.
  if (c.enemyPrefabCount + c.enemyStrongPrefabCount == 0)
    throw engine::assets::AssetError(
        fmt::format("No enemy templates in {}/EnemyCart_0.json on", kEnemyFolder));
  return c;
}

}  // namespace battle::match
