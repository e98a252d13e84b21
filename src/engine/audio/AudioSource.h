#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine::audio {

class Clip;

// Plays a clip from its object. A 2D source is heard the same everywhere; a spatial one sits at its
// object and fades linearly from full volume at minDistance to silence at maxDistance from the
// listener. Settings changed while playing take effect at the next LateUpdate.
class AudioSource : public scene::Comp<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the settings, not what plays

  std::shared_ptr<const Clip> clip;
  float volume = 1;
  float pitch = 1;  // also the speed: a clip at pitch 2 lasts half as long
  bool loop = false;
  bool playOnEnable = false;
  bool spatial = false;
  float minDistance = 1;
  float maxDistance = 500;
  std::string group;  // mixer group; "" routes to the master

  void Play();
  void Stop();  // stops the clip and every one-shot
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  float Time() const;
  // Plays a clip over whatever plays, at volume × volumeScale, until it ends.
  void PlayOneShot(std::shared_ptr<const Clip> oneShot, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate(float dt) override;

 private:
  VoiceParams Params(float volumeScale = 1) const;
  Voice& FreeOneShotVoice();

  std::unique_ptr<Voice> voice_ = std::make_unique<Voice>();
  struct OneShot {
    std::unique_ptr<Voice> voice;
    float volumeScale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine::audio
