/*
 * Finds the asset folder, reads files below it and gives typed access to parsed JSON. PathOf, and
 * with it Exists, ReadText and List, resolves against Root, which searches when no folder is set
 * and keeps the result. A Reader carries the file name and the key path walked so far, so an error
 * deep in a document can name its place; Child and At extend that path, and Fail turns it into an
 * AssetError.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine::assets {
namespace fs = std::filesystem;
namespace {
fs::path& RootRef() {
  static fs::path root;
  return root;
}

// Tries two folders relative to the executable, then `assets` under the working directory. Errors
// land in `ec` instead of being thrown; if no folder matches, the plain relative path is returned.
fs::path FindRoot() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path();
  for (const fs::path& candidate :
       {exe / "../share/inkcart/assets", exe / "../../assets", fs::path("assets")})
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
  return "assets";
}
}  // namespace

void Assets::SetRoot(fs::path root) { RootRef() = std::move(root); }

const fs::path& Assets::Root() {
  // Empty means not yet known: a folder given to SetRoot beforehand skips the search.
  if (RootRef().empty()) RootRef() = FindRoot();
  return RootRef();
}

fs::path Assets::PathOf(std::string_view relative) { return Root() / fs::path(relative); }

bool Assets::Exists(std::string_view relative) {
  std::error_code ec;
  return fs::is_regular_file(PathOf(relative), ec);
}

std::string Assets::ReadText(std::string_view relative) {
  std::ifstream in(PathOf(relative), std::ios::binary);
  if (!in) throw AssetError("Missing asset: " + std::string(relative));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

json::Value Assets::ReadJson(std::string_view relative) {
  const std::string text = ReadText(relative);
  std::string error;
  auto v = json::TryParse(text, &error);
  if (!v) throw AssetError("Malformed asset " + std::string(relative) + ": " + error);
  return std::move(*v);
}

// The extension includes its dot, as in ".json". A missing folder gives an empty list, and sorting
// is needed because directory order is unspecified. The paths start with `folder`, ready for
// ReadText.
std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(PathOf(folder), ec))
    if (e.is_regular_file() && e.path().extension() == extension)
      out.push_back((fs::path(folder) / e.path().filename()).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

Reader Reader::Child(std::string_view key) const {
  // From path "tracks[0]", key "keys" becomes "tracks[0].keys"; at the top there is no leading
  // dot.
  return Reader(file_, Need(key), path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

Reader Reader::At(size_t index) const {
  if (!value_.IsArray() || index >= value_.Size()) Fail("[" + std::to_string(index) + "]", "missing");
  return Reader(file_, value_.AsArray()[index], path_ + "[" + std::to_string(index) + "]");
}

const json::Value& Reader::Need(std::string_view key) const {
  const json::Value* v = value_.Find(key);
  if (!v) Fail(key, "missing");
  return *v;
}

void Reader::Fail(std::string_view key, std::string_view what) const {
  std::string where = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  throw AssetError("Malformed asset " + file_ + ", key " + where + ": " + std::string(what));
}

double Reader::Number(std::string_view key) const {
  const json::Value& v = Need(key);
  if (!v.IsNumber()) Fail(key, std::string("expected a number, found ") + v.TypeName());
  return v.AsDouble();
}

// The fallback covers an absent key only; a value of the wrong type still throws.
double Reader::Number(std::string_view key, double fallback) const {
  return Has(key) ? Number(key) : fallback;
}
// The cast drops the fraction: 2.7 reads as 2.
int Reader::Int(std::string_view key) const { return static_cast<int>(Number(key)); }
int Reader::Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }

bool Reader::Bool(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const json::Value& v = Need(key);
  if (!v.IsBool()) Fail(key, std::string("expected true or false, found ") + v.TypeName());
  return v.AsBool();
}

std::string Reader::String(std::string_view key) const {
  const json::Value& v = Need(key);
  if (!v.IsString()) Fail(key, std::string("expected text, found ") + v.TypeName());
  return v.AsString();
}

std::string Reader::String(std::string_view key, std::string fallback) const {
  return Has(key) ? String(key) : std::move(fallback);
}

}  // namespace engine::assets
