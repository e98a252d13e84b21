/*
 * Drives one OpenAL source per voice, created on the first play that finds an open device.
 * Settings are stored first and pushed to the source when there is a valid one, so calls without a
 * device still keep them. The voice's own pause and the global pause are separate flags, and sound
 * resumes once neither holds it.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Clip.h"

namespace engine::audio {

Voice::Voice() { AudioSystem::Get().Track(this); }

Voice::~Voice() {
  // A voice may outlive the audio system; then there is nothing left to release or leave.
  if (!AudioSystem::Alive()) return;
  Release();
  AudioSystem::Get().Untrack(this);
}

// A source from another generation counts as gone: it is neither touched nor deleted, and the next
// Play takes a new one.
bool Voice::Valid() const { return source_ != 0 && generation_ == AudioSystem::Generation(); }

void Voice::Release() {
  if (Valid()) alDeleteSources(1, &source_);
  source_ = 0;
  heldBack_ = false;
}

void Voice::Play(std::shared_ptr<const Clip> clip, const VoiceParams& params) {
  AudioSystem& system = AudioSystem::Get();
  system.Open();
  clip_ = std::move(clip);
  params_ = params;
  paused_ = false;
  if (!system.IsOpen() || !clip_) return;
  if (!Valid()) {
    // Clears any older error, so the check below speaks for alGenSources alone.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
      source_ = 0;
      return;
    }
    generation_ = AudioSystem::Generation();
  }
  // OpenAL refuses a new buffer on a source that is playing or paused.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer()));
  Push();
  heldBack_ = system.paused();
  if (!heldBack_) alSourcePlay(source_);
}

void Voice::Apply(const VoiceParams& params) {
  params_ = params;
  Push();
}

void Voice::Push() {
  if (!Valid()) return;
  const VoiceParams& p = params_;
  const float gain = std::max(0.0f, p.volume) * AudioSystem::Get().mixer().Gain(p.group);
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, std::clamp(p.pitch, 0.01f, 10.0f));
  alSourcei(source_, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  // A non-spatial voice sits at the listener itself, with no rolloff.
  alSourcei(source_, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
  const glm::vec3 at = p.spatial ? p.position : glm::vec3(0);
  alSource3f(source_, AL_POSITION, at.x, at.y, at.z);
  // Keeps the range from being empty or reversed: 5 and 2 become 5 and 5.001.
  const float minD = std::max(0.0f, p.minDistance), maxD = std::max(minD + 0.001f, p.maxDistance);
  alSourcef(source_, AL_REFERENCE_DISTANCE, minD);
  alSourcef(source_, AL_MAX_DISTANCE, maxD);
  alSourcef(source_, AL_ROLLOFF_FACTOR, p.spatial ? 1.0f : 0.0f);
}

void Voice::Stop() {
  // Otherwise the end of the global pause would start the stopped voice again.
  heldBack_ = false;
  paused_ = false;
  if (Valid()) alSourceStop(source_);
}

void Voice::Pause() {
  if (!IsPlaying() || paused_) return;
  paused_ = true;
  if (Valid() && !heldBack_) alSourcePause(source_);
}

void Voice::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (!Valid() || heldBack_) return;
  // Reached when the voice was paused by itself before the global pause; the start is handed over
  // to GlobalPause(false).
  if (AudioSystem::Get().paused())
    heldBack_ = true;
  else
    alSourcePlay(source_);
}

void Voice::GlobalPause(bool paused) {
  if (!Valid()) return;
  if (paused) {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
      alSourcePause(source_);
      heldBack_ = true;
    }
  } else if (heldBack_) {
    heldBack_ = false;
    if (!paused_) alSourcePlay(source_);
  }
}

bool Voice::IsPlaying() const {
  if (!Valid()) return false;
  if (paused_) return false;
  if (heldBack_) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float Voice::Time() const {
  if (!Valid()) return 0;
  ALfloat seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

}  // namespace engine::audio
