#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine::audio {

class Clip;

// How a voice sounds; AudioSource fills it from its fields.
struct VoiceParams {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool spatial = false;  // false: heard the same everywhere; true: placed at position
  glm::vec3 position{0};
  float minDistance = 1;    // full volume up to here
  float maxDistance = 500;  // silent from here, falling linearly in between
  std::string group;        // mixer group
};

// One playing channel on the device. Takes a device source at its first play, so voices that never
// play cost nothing. Without a device it keeps its settings and is never heard.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  // Plays the clip from its start, replacing what played.
  void Play(std::shared_ptr<const Clip> clip, const VoiceParams& params);
  // Takes new settings while playing (volume, pitch, position, group).
  void Apply(const VoiceParams& params);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;  // true while heard or held back by the global pause, false when paused
  float Time() const;      // seconds into the clip
  const std::shared_ptr<const Clip>& clip() const { return clip_; }

 private:
  friend class AudioSystem;
  void Push();  // sends the settings and the mixer gain to the device source
  bool Valid() const;
  void Release();
  void GlobalPause(bool paused);

  std::shared_ptr<const Clip> clip_;
  VoiceParams params_;
  uint32_t source_ = 0;
  uint64_t generation_ = 0;
  bool paused_ = false;    // by this voice's own Pause
  bool heldBack_ = false;  // started or stopped by the global pause
};

}  // namespace engine::audio
