#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine::anim {

// One value of a track; `ease` shapes the way to the next key.
struct Keyframe {
  float time = 0;  // seconds from the clip's start
  glm::vec4 value{0};
  tween::Ease ease = tween::Ease::linear;
};

// Keys of one named property ("position", "scale", "rotation", "angle", "active", or one a component
// binds) of the object at `path` below the animator's ("" for its own).
struct Track {
  std::string path;
  std::string property;
  std::vector<Keyframe> keys;  // by time
  bool step = false;           // holds each key until the next (on/off values)

  // Before the first key the first value, after the last the last.
  glm::vec4 Sample(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

// A short keyframe table. Built from JSON by Controller or in code:
//   Clip pop;
//   pop.Key("scale", 0, glm::vec3(0)).Key("scale", 0.3f, glm::vec3(1), tween::Ease::outBack).Event(0.3f,
//   "Popped");
class Clip {
 public:
  std::string name;
  float length = 0;  // seconds; 0 takes the last key or event
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // by time

  float Length() const;
  Clip& Key(const std::string& property, float time, glm::vec4 value, tween::Ease ease = tween::Ease::linear,
            const std::string& path = "");
  Clip& Key(const std::string& property, float time, glm::vec3 value, tween::Ease ease = tween::Ease::linear,
            const std::string& path = "") {
    return Key(property, time, glm::vec4(value, 0), ease, path);
  }
  Clip& Key(const std::string& property, float time, float value, tween::Ease ease = tween::Ease::linear,
            const std::string& path = "") {
    return Key(property, time, glm::vec4(value, 0, 0, 0), ease, path);
  }
  Clip& Event(float time, std::string eventName);

  Track& TrackOf(const std::string& path, const std::string& property);
};

}  // namespace engine::anim
