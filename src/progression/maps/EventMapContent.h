#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace progression::maps {

// The event map's shape (assets/maps/event-map.json): its stretches of points on the ground (x, z), the
// scenery beside the path and the camera's rig.
struct EventMapContent {
  static constexpr const char* kFile = "maps/event-map.json";
  struct Scenery {
    std::string kind;  // "tree", "rock" or "pond"
    glm::vec2 at{0};
    int seed = 1;
  };
  struct Camera {
    float height = 15, back = 11;             // world units above and behind the rig
    float minDistance = 8, maxDistance = 34;  // of the zoom
  };
  glm::vec3 origin{0};
  int hatIndex = 0;  // the hat of the finishing reward
  std::vector<std::vector<glm::vec2>> fragments;
  std::vector<Scenery> scenery;
  glm::vec2 groundSize{40, 160};
  float groundCenterZ = 0;
  Camera camera;

  // Throws an asset error naming the file and key on a malformed entry.
  static EventMapContent Load(const std::string& file = kFile);
};

}  // namespace progression::maps
