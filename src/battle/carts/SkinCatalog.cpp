#include "battle/carts/SkinCatalog.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Color.h"

namespace battle::carts {

namespace {

using engine::assets::Reader;

constexpr const char* kFile = "shop/skins.json";
constexpr std::array<const char*, SkinCatalog::kKinds> kKindKeys{"",       "hats",  "characters",
                                                                 "wheels", "balls", "flags"};
constexpr std::array<const char*, SkinCatalog::kKinds> kKindNames{"",      "hat",  "character",
                                                                  "wheel", "ball", "flag"};

glm::vec4 Colour(const Reader& r, std::string_view key, glm::vec4 fallback) {
  if (!r.Has(key)) return fallback;
  const std::string text = r.String(key);
  auto c = engine::render::ParseHexColor(text);
  if (!c) r.Fail(key, "expected a colour such as \"#1E88F7\"");
  return *c;
}

SkinDef ReadSkin(const Reader& r, SkinType type) {
  SkinDef s;
  s.name = r.String("name");
  s.price = r.Int("price", 0);
  if (s.price < 0) r.Fail("price", "must not be negative");
  if (type == SkinType::flag) {
    s.code = r.String("code", "");
    s.vertical = r.Bool("vertical", false);
    Reader bands = r.Child("bands");
    if (!bands.value().IsArray() || bands.Size() < 1 || bands.Size() > 5)
      r.Fail("bands", "expected 1 to 5 colours");
    for (size_t i = 0; i < bands.Size(); ++i) {
      auto c = bands.value().AsArray()[i].IsString()
                   ? engine::render::ParseHexColor(bands.value().AsArray()[i].AsString())
                   : std::nullopt;
      if (!c) r.Fail("bands", "expected colours such as \"#1E88F7\"");
      s.bands.push_back(*c);
    }
    return s;
  }
  s.shape = r.String("shape");
  const auto& shapes = SkinCatalog::ShapesOf(type);
  if (std::find(shapes.begin(), shapes.end(), s.shape) == shapes.end())
    r.Fail("shape", "unknown shape \"" + s.shape + "\"");
  s.icon = SkinCatalog::IconOf(type, s.shape);
  if (!engine::assets::Assets::Exists(s.icon)) r.Fail("shape", "no picture " + s.icon + " for the shape");
  s.color = Colour(r, "color", s.color);
  s.accent = Colour(r, "accent", s.color);
  return s;
}

SkinCatalog Plain() {
  engine::json::Value plain = engine::json::Value::MakeObject();
  const char* shapes[] = {"", "cap", "classic", "classic", "bead"};
  for (int k = 1; k < 5; ++k) {
    engine::json::Value item = engine::json::Value::MakeObject();
    item.Set("name", "Plain");
    item.Set("shape", shapes[k]);
    engine::json::Value list = engine::json::Value::MakeArray();
    list.Push(std::move(item));
    plain.Set(kKindKeys[k], std::move(list));
  }
  engine::json::Value flag = engine::json::Value::MakeObject();
  flag.Set("name", "Plain");
  engine::json::Value bands = engine::json::Value::MakeArray();
  bands.Push("#FFFFFF");
  flag.Set("bands", std::move(bands));
  engine::json::Value flags = engine::json::Value::MakeArray();
  flags.Push(std::move(flag));
  plain.Set("flags", std::move(flags));
  return SkinCatalog::FromJson(plain, "built-in");
}

}  // namespace

std::string SkinCatalog::IconOf(SkinType type, std::string_view shape) {
  return std::string("icons/looks/") + kKindNames[static_cast<size_t>(type)] + "-" + std::string(shape) +
         ".svg";
}

std::string SkinCatalog::TextKeyOf(SkinType type, const SkinDef& def) {
  if (type == SkinType::flag) return def.code.empty() ? "skin.flag.home" : "country." + def.code;
  return std::string("skin.") + kKindNames[static_cast<size_t>(type)] + "." + def.shape;
}

const std::vector<std::string_view>& SkinCatalog::ShapesOf(SkinType type) {
  static const std::vector<std::string_view> hats{
      "cap",  "tophat", "horns", "crown",     "beanie", "cowboy", "wizard", "helmet",  "pirate", "party",
      "chef", "bowler", "halo",  "propeller", "mohawk", "bucket", "fez",    "antenna", "bunny",  "viking"};
  static const std::vector<std::string_view> characters{"kid",  "chubby", "robot",  "lanky", "alien",
                                                        "bear", "cat",    "knight", "frog",  "ghost"};
  static const std::vector<std::string_view> wheels{"classic", "star",     "gear",  "donut",
                                                    "monster", "wooden",   "disc",  "flower",
                                                    "square",  "triangle", "sport", "cog"};
  static const std::vector<std::string_view> balls{"bead", "cube", "gem",   "spiky", "coin",    "capsule",
                                                   "die",  "eye",  "donut", "star",  "pyramid", "barrel"};
  static const std::vector<std::string_view> none;
  switch (type) {
    case SkinType::hat: return hats;
    case SkinType::character: return characters;
    case SkinType::wheel: return wheels;
    case SkinType::ball: return balls;
    case SkinType::none:
    case SkinType::flag: break;
  }
  return none;
}

SkinCatalog SkinCatalog::FromJson(const engine::json::Value& value, std::string_view file) {
  SkinCatalog c;
  Reader root(std::string(file), value);
  for (int k = 1; k < kKinds; ++k) {
    Reader list = root.Child(kKindKeys[k]);
    if (!list.value().IsArray() || list.Size() == 0)
      root.Fail(kKindKeys[k], "expected a list of one look or more");
    for (size_t i = 0; i < list.Size(); ++i)
      c.kinds_[k].push_back(ReadSkin(list.At(i), static_cast<SkinType>(k)));
  }
  return c;
}

const SkinCatalog& SkinCatalog::Get() {
  static const SkinCatalog catalog = [] {
    try {
      return FromJson(engine::assets::Assets::ReadJson(kFile), kFile);
    } catch (const std::exception& e) {
      engine::base::Log::Error("{}", e.what());
      return Plain();
    }
  }();
  return catalog;
}

const SkinDef* SkinCatalog::Find(SkinType type, int index) const {
  const auto& list = Of(type);
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace battle::carts
