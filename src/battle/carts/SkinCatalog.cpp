/*
 * Reads the looks of each kind from JSON into a catalog and checks them on the way. FromJson and
 * Load throw at the first fault, while Forgiving collects faults and lets Salvage fill a broken
 * look from the built-in plain one. Get reads the game's file once in the forgiving way, logs the
 * faults and ends up with the plain looks when nothing else can be read. All fallbacks rest on
 * Plain, which is read strictly, so the built-in text must itself be free of faults.
 */
#include "battle/carts/SkinCatalog.h"

#include <algorithm>
#include <functional>

#include "battle/carts/Solids.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Color.h"

namespace battle::carts {

namespace {

using engine::assets::AssetError;
using engine::assets::Reader;

// Indexed by the number of the SkinType, so the order must follow the enum. Slot 0 is left empty,
// as Read starts at 1. These are the keys in the file; the singular names below go into icon
// paths, text keys and messages.
constexpr std::array<const char*, SkinCatalog::kKinds> kKindKeys{"",       "hats",  "characters",
                                                                 "wheels", "balls", "flags"};
constexpr std::array<const char*, SkinCatalog::kKinds> kKindNames{"",      "hat",  "character",
                                                                  "wheel", "ball", "flag"};

// The plain looks: a bare head, a rider without a face, a tyre with its hub and a ball in the side's colour.
constexpr std::string_view kPlain = R"({
  "hats": [{"name": "Plain", "shape": "cap", "solids": []}],
  "characters": [{"name": "Plain", "shape": "kid", "color": "#FFCCA3", "bones": {
    "leg": [{"mesh": "capsule", "size": [0.14, 0.36], "sides": 6, "color": "side", "shade": 0.5}],
    "torso": [{"mesh": "capsule", "size": [0.36, 0.5], "sides": 8, "color": "side"}],
    "arm": [{"mesh": "capsule", "size": [0.12, 0.38], "sides": 6, "color": "side"}],
    "head": [{"mesh": "sphere", "size": [0.4], "sides": 10, "rings": 7, "color": "color"}]}}],
  "wheels": [{"name": "Plain", "shape": "classic", "color": "#33353F", "accent": "#C7D1E0", "solids": [
    {"mesh": "cylinder", "size": [1, 0.36], "sides": 14, "tilt": 90, "color": "color"},
    {"mesh": "cylinder", "size": [0.24, 0.5], "sides": 6, "tilt": 90, "color": "side"}]}],
  "balls": [{"name": "Plain", "shape": "bead", "solids": [
    {"mesh": "sphere", "size": [1], "sides": 8, "rings": 6, "color": "side"}]}],
  "flags": [{"name": "Plain", "bands": ["#FFFFFF"]}]
})";

// A missing key is no fault and gives the fallback; a key that is there but unreadable is one.
glm::vec4 Colour(const Reader& r, std::string_view key, glm::vec4 fallback) {
  if (!r.Has(key)) return fallback;
  const std::string text = r.String(key);
  auto c = engine::render::ParseHexColor(text);
  if (!c) r.Fail(key, "expected a colour such as \"#1E88F7\"");
  return *c;
}

void ReadBands(const Reader& r, SkinDef& s) {
  s.code = r.String("code", "");
  s.vertical = r.Bool("vertical", false);
  Reader bands = r.Child("bands");
  // The array test comes first, so the size is asked only of a list.
  if (!bands.value().IsArray() || bands.Size() < 1 || bands.Size() > 5)
    r.Fail("bands", "expected 1 to 5 colours");
  for (size_t i = 0; i < bands.Size(); ++i) {
    auto c = bands.value().AsArray()[i].IsString()
                 ? engine::render::ParseHexColor(bands.value().AsArray()[i].AsString())
                 : std::nullopt;
    if (!c) r.Fail("bands", "expected colours such as \"#1E88F7\"");
    s.bands.push_back(*c);
  }
}

void ReadShape(const Reader& r, SkinType type, SkinDef& s) {
  s.shape = r.String("shape");
  if (s.shape.empty()) r.Fail("shape", "must not be empty");
  // The shape names the picture, and a shape without one is a fault here rather than an empty tile
  // later.
  s.icon = SkinCatalog::IconOf(type, s.shape);
  if (!engine::assets::Assets::Exists(s.icon)) r.Fail("shape", "no picture " + s.icon + " for the shape");
}

void ReadSolidsOf(const Reader& r, SkinType type, SkinDef& s) {
  // A character has a list of solids for each of its four bones; the other kinds that come here
  // have a single list.
  if (type != SkinType::character) {
    s.solids = ReadSolids(r, "solids", true, true);
    return;
  }
  const Reader bones = r.Child("bones");
  if (!bones.value().IsObject()) r.Fail("bones", "expected {\"leg\", \"torso\", \"arm\", \"head\"}");
  s.leg = ReadSolids(bones, "leg", true, false);
  s.torso = ReadSolids(bones, "torso", true, true);
  s.arm = ReadSolids(bones, "arm", true, false);
  s.head = ReadSolids(bones, "head", true, true);
}

// The look's fault with the look named, as a shop tile names it.
[[noreturn]] void Rethrow(const AssetError& e, SkinType type, const std::string& name) {
  throw AssetError(std::string(e.what()) + " (the " + kKindNames[static_cast<size_t>(type)] + " \"" + name +
                   "\")");
}

SkinDef ReadSkin(const Reader& r, SkinType type) {
  SkinDef s;
  // Read outside the try, because Rethrow needs the name: a look without one fails with the bare
  // message.
  s.name = r.String("name");
  try {
    s.price = r.Int("price", 0);
    if (s.price < 0) r.Fail("price", "must not be negative");
    // A flag is done after its bands: it has no shape, colours or solids.
    if (type == SkinType::flag) {
      ReadBands(r, s);
      return s;
    }
    ReadShape(r, type, s);
    s.color = Colour(r, "color", s.color);
    // Falls back to the colour read just above, so the order matters: a look with only the colour
    // #33353F gets that as its accent too.
    s.accent = Colour(r, "accent", s.color);
    ReadSolidsOf(r, type, s);
  } catch (const AssetError& e) {
    Rethrow(e, type, s.name);
  }
  return s;
}

// What of a broken look still reads, over its kind's plain look.
SkinDef Salvage(const Reader& r, SkinType type) {
  // A copy to write over. Plain is read without a fault list and so never gets here, which would
  // re-enter its own initialisation.
  SkinDef s = SkinCatalog::Plain().Of(type).front();
  // Each field is read in a guard of its own, so one fault costs only that field.
  const auto keep = [](const std::function<void()>& read) {
    try {
      read();
    } catch (const AssetError&) {  // the plain value stays
    }
  };
  keep([&] { s.name = r.String("name"); });
  keep([&] {
    const int price = r.Int("price", 0);
    // A negative price is dropped: -5 leaves the plain look's price.
    if (price >= 0) s.price = price;
  });
  // A broken flag keeps the plain bands and code, with only its name and price its own.
  if (type == SkinType::flag) return s;
  keep([&] {
    // ReadShape stores the shape before it checks the picture. Working on a copy keeps a shape
    // without a picture out of the result, so shape and icon change together or not at all.
    SkinDef shaped = s;
    ReadShape(r, type, shaped);
    s.shape = shaped.shape, s.icon = shaped.icon;
  });
  keep([&] { s.color = Colour(r, "color", s.color); });
  keep([&] { s.accent = Colour(r, "accent", s.color); });
  // Solids and bones remain those of the plain look.
  return s;
}

// Each kind's list; `salvage` reads a broken look as Salvage does and adds its fault, or none throws.
SkinCatalog Read(const engine::json::Value& value, std::string_view file, std::vector<std::string>* faults) {
  SkinCatalog c;
  Reader root(std::string(file), value);
  for (int k = 1; k < SkinCatalog::kKinds; ++k) {
    Reader list = root.Child(kKindKeys[k]);
    // Outside the try below, so a missing or empty list fails the whole read even when faults are
    // collected. A catalog that is returned therefore has at least one look of each kind read
    // here, which Salvage needs for its front().
    if (!list.value().IsArray() || list.Size() == 0)
      root.Fail(kKindKeys[k], "expected a list of one look or more");
    const auto type = static_cast<SkinType>(k);
    for (size_t i = 0; i < list.Size(); ++i) {
      try {
        c.Add(type, ReadSkin(list.At(i), type));
      } catch (const AssetError& e) {
        if (!faults) throw;
        faults->emplace_back(e.what());
        // The salvaged look takes the broken one's place, so later looks keep their index: with
        // the second of three hats broken, the third is still number 2.
        c.Add(type, Salvage(list.At(i), type));
      }
    }
  }
  return c;
}

}  // namespace

std::string SkinCatalog::IconOf(SkinType type, std::string_view shape) {
  // A wheel of shape "classic" gives icons/looks/wheel-classic.svg.
  return std::string("icons/looks/") + kKindNames[static_cast<size_t>(type)] + "-" + std::string(shape) +
         ".svg";
}

std::string SkinCatalog::TextKeyOf(SkinType type, const SkinDef& def) {
  // A flag goes by its country code, or by the home key without one; a wheel of shape "classic"
  // gives skin.wheel.classic.
  if (type == SkinType::flag) return def.code.empty() ? "skin.flag.home" : "country." + def.code;
  return std::string("skin.") + kKindNames[static_cast<size_t>(type)] + "." + def.shape;
}

SkinCatalog SkinCatalog::FromJson(const engine::json::Value& value, std::string_view file) {
  return Read(value, file, nullptr);
}

SkinCatalog SkinCatalog::Load(std::string_view file) {
  return FromJson(engine::assets::Assets::ReadJson(file), file);
}

SkinCatalog SkinCatalog::Forgiving(const engine::json::Value& value, std::string_view file,
                                   std::vector<std::string>& faults) {
  try {
    // Faults of single looks are handled inside Read; what still throws concerns the file's
    // structure, and then the plain catalog replaces everything read so far.
    return Read(value, file, &faults);
  } catch (const std::exception& e) {
    faults.emplace_back(e.what());
    return Plain();
  }
}

const SkinCatalog& SkinCatalog::Plain() {
  static const SkinCatalog plain = FromJson(engine::json::Parse(kPlain), "built-in looks");
  return plain;
}

const SkinCatalog& SkinCatalog::Get() {
  static const SkinCatalog catalog = [] {
    std::vector<std::string> faults;
    // Starts from the plain looks, which remain if the file cannot be read or parsed at all,
    // before Forgiving gets to run.
    SkinCatalog read = Plain();
    try {
      read = Forgiving(engine::assets::Assets::ReadJson(kFile), kFile, faults);
    } catch (const std::exception& e) {
      faults.emplace_back(e.what());
    }
    for (const std::string& fault : faults) engine::base::Log::Error("{}", fault);
    return read;
  }();
  return catalog;
}

const SkinDef* SkinCatalog::Find(SkinType type, int index) const {
  const auto& list = Of(type);
  // Null for a negative index or one past the end. The pointer leads into the catalog's own list,
  // so it holds only while that list lives and does not grow.
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void SkinCatalog::Add(SkinType type, SkinDef def) {
  kinds_[static_cast<size_t>(type)].push_back(std::move(def));
}

}  // namespace battle::carts
