#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/scene/Ref.h"

namespace core::services {

// One named sound of the bank. Each play scales volume and pitch by a random factor 1 + u, with u drawn
// uniformly from [-variance/2, +variance/2].
struct Sound {
  std::string name;  // the key code plays it by
  std::shared_ptr<const engine::audio::Clip> clip;
  float volume = 0.75f;
  float volumeVariance = 0.1f;
  float pitch = 1;
  float pitchVariance = 0.1f;
  bool loop = false;
  std::string mixerGroup;                                 // "" plays through the bank's group
  engine::scene::Ref<engine::audio::AudioSource> source;  // made by the bank
};

}  // namespace core::services
