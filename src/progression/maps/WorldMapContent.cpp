/*
 * Reads the world map's description from JSON into plain data and checks it on the way. Load takes
 * the map-wide values first, then each country through ReadCountry, and last the links between
 * countries. Every check goes through the Reader's Fail, given the field at fault where there is
 * one. The code after a Fail does not handle the bad value, so it relies on Fail not returning.
 */
#include "progression/maps/WorldMapContent.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace progression::maps {

using engine::assets::Reader;

namespace {

// The type is checked first so that a wrong entry is reported at its own index in the list.
float NumberAt(const Reader& r, size_t i) {
  const auto& v = r.At(i).value();
  if (!v.IsNumber()) r.At(i).Fail("", "expected a number");
  return static_cast<float>(v.AsDouble());
}

// Exactly two entries are accepted: a third number is an error and is not dropped.
glm::vec2 Pair(const Reader& r) {
  if (r.Size() != 2) r.Fail("", "expected two numbers");
  return {NumberAt(r, 0), NumberAt(r, 1)};
}

Continent::Type ContinentOf(const Reader& r) {
  Continent::Type type{};
  if (!Continent::Parse(r.String("continent"), type)) r.Fail("continent", "names no continent");
  return type;
}

// "#FF8000" gives 0xFF8000, with the top byte zero. The digits are checked beforehand because
// stoul would stop quietly at the first bad character, reading "12xyz0" as 0x12.
uint32_t Color(const Reader& r) {
  const std::string text = r.String("color");
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
  if (!hex) r.Fail("color", "expected #RRGGBB");
  return static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

WorldMapContent::Country ReadCountry(const Reader& r) {
  WorldMapContent::Country c;
  c.code = r.String("code");
  // The length is tested first, which keeps the two index reads in range. Capitals matter because
  // MapWorldManager::GetCountry compares codes exactly.
  if (c.code.size() != 2 || !std::isupper(static_cast<unsigned char>(c.code[0])) ||
      !std::isupper(static_cast<unsigned char>(c.code[1])))
    r.Fail("code", "expected two capital letters");
  c.name = r.String("name");
  c.continent = ContinentOf(r);
  c.center = Pair(r.Child("center"));
  c.size = Pair(r.Child("size"));
  // Both sides must be above zero, so a country with no width is refused as well.
  if (!(c.size.x > 0 && c.size.y > 0)) r.Fail("size", "must be positive");
  c.seed = r.Int("seed", 1);
  c.color = Color(r);
  const Reader neighbours = r.Child("neighbours");
  for (size_t i = 0; i < neighbours.Size(); ++i) {
    // Only the type is checked here; whether the code exists is left to Load, once all the
    // countries are known.
    const auto& v = neighbours.At(i).value();
    if (!v.IsString()) neighbours.At(i).Fail("", "expected a country code");
    c.neighbours.push_back(v.AsString());
  }
  const Reader points = r.Child("points");
  for (size_t i = 0; i < points.Size(); ++i) c.points.push_back(Pair(points.At(i)));
  // MapWorldManager::SetCurrLevel can place nothing in a country without points, so an empty path
  // is refused here.
  if (c.points.empty()) points.Fail("", "holds no point");
  const Reader camera = r.Child("camera");
  c.cameraHeight = static_cast<float>(camera.Number("height"));
  c.cameraBack = static_cast<float>(camera.Number("back"));
  return c;
}

}  // namespace

WorldMapContent WorldMapContent::Load(const std::string& file) {
  const engine::json::Value root = engine::assets::Assets::ReadJson(file);
  const Reader r(file, root);
  WorldMapContent c;
  const Reader origin = r.Child("origin");
  if (origin.Size() != 3) origin.Fail("", "expected x, y, z");
  for (size_t i = 0; i < 3; ++i) c.origin[static_cast<int>(i)] = NumberAt(origin, i);
  c.pointRadius = static_cast<float>(r.Number("pointRadius"));
  c.sea = Pair(r.Child("sea"));
  const Reader camera = r.Child("camera");
  c.minDistance = static_cast<float>(camera.Number("minDistance"));
  c.maxDistance = static_cast<float>(camera.Number("maxDistance"));
  // Equal distances fail too: 10 and 10 would leave no room to zoom.
  if (!(c.minDistance < c.maxDistance)) camera.Fail("minDistance", "must be below maxDistance");
  const Reader continents = r.Child("continents");
  for (size_t i = 0; i < continents.Size(); ++i)
    c.continents.push_back({ContinentOf(continents.At(i)), Pair(continents.At(i).Child("label"))});
  const Reader countries = r.Child("countries");
  for (size_t i = 0; i < countries.Size(); ++i) {
    // Each country is compared with those read before it, so the later of two equal codes is the
    // one reported.
    Country country = ReadCountry(countries.At(i));
    for (const Country& other : c.countries)
      if (other.code == country.code) countries.At(i).Fail("code", "is repeated");
    c.countries.push_back(std::move(country));
  }
  if (c.countries.empty()) countries.Fail("", "holds no country");
  // This waits for the full list, since a country may name one that comes later in the file. Each
  // entry added exactly one country, so index i means the same in the file and in the list.
  for (size_t i = 0; i < c.countries.size(); ++i)
    for (const std::string& code : c.countries[i].neighbours)
      if (std::none_of(c.countries.begin(), c.countries.end(),
                       [&](const Country& o) { return o.code == code; }))
        countries.At(i).Child("neighbours").Fail("", "names a country that is not on the map: " + code);
  return c;
}

}  // namespace progression::maps
