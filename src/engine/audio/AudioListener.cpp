/*
 * Hands the object's position, negated Forward(), up vector and mute flag to the audio system's
 * listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"

namespace engine::audio {

void AudioListener::Follow() {
  const scene::Transform& t = transform();
  AudioSystem::Get().SetListener(t.Position(), -t.Forward(), t.Up(), mute);
}

}  // namespace engine::audio
