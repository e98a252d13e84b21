/*
 * Keeps keys and events sorted by time as they are added, which lets Sample find the two keys
 * around a moment by binary search. Key finds or makes its track through TrackOf.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace engine::anim {

glm::vec4 Track::Sample(float time) const {
  if (keys.empty()) return glm::vec4(0);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Both neighbours exist, as the returns above cover times at or beyond the ends. Keys at 0 and
  // 0.5 sampled at 0.25 give t = 0.5, which a's ease then shapes.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (step || b.time <= a.time) return a.value;
  const float t = (time - a.time) / (b.time - a.time);
  return glm::mix(a.value, b.value, tween::Evaluate(a.ease, t));
}

float Clip::Length() const {
  if (length > 0) return length;
  float end = 0;
  for (const auto& track : tracks)
    if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

// The reference holds until another track is added, which may move the vector's elements.
Track& Clip::TrackOf(const std::string& path, const std::string& property) {
  for (auto& track : tracks)
    if (track.path == path && track.property == property) return track;
  tracks.push_back(Track{path, property, {}, property == "active"});
  return tracks.back();
}

Clip& Clip::Key(const std::string& property, float time, glm::vec4 value, tween::Ease ease,
                const std::string& path) {
  auto& keys = TrackOf(path, property).keys;
  const Keyframe key{time, value, ease};
  // Equal times go after those already there, so keys at one moment keep their order of adding.
  keys.insert(
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; }),
      key);
  return *this;
}

Clip& Clip::Event(float time, std::string eventName) {
  const ClipEvent e{time, std::move(eventName)};
  events.insert(std::upper_bound(events.begin(), events.end(), time,
                                 [](float t, const ClipEvent& x) { return t < x.time; }),
                e);
  return *this;
}

}  // namespace engine::anim
