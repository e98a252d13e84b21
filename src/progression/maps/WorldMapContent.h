#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "progression/maps/Continent.h"

namespace progression::maps {

// The world map's shape (assets/maps/world-map.json): countries as raised blobs on a sea, each with its
// path of points and the camera that frames it. Ground positions are (x, z), north toward +z.
struct WorldMapContent {
  static constexpr const char* kFile = "maps/world-map.json";
  struct Country {
    std::string code, name;
    Continent::Type continent = Continent::Type::Europe;
    glm::vec2 center{0}, size{8};  // world units
    int seed = 1;                  // the outline's wobble
    uint32_t color = 0x6FB7E8;     // 0xRRGGBB
    std::vector<std::string> neighbours;
    std::vector<glm::vec2> points;  // from the centre
    float cameraHeight = 14, cameraBack = 10;
  };
  struct ContinentLabel {
    Continent::Type continent = Continent::Type::Europe;
    glm::vec2 at{0};
  };
  glm::vec3 origin{0};
  float pointRadius = 0.8f;
  glm::vec2 sea{190, 130};
  float minDistance = 6, maxDistance = 70;  // of the zoom
  std::vector<ContinentLabel> continents;
  std::vector<Country> countries;

  // Throws an asset error naming the file and key on a malformed entry, a repeated or unknown code.
  static WorldMapContent Load(const std::string& file = kFile);
};

}  // namespace progression::maps
