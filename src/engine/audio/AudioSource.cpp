/*
 * Drives one main voice and a pool of one-shot voices from the component's settings. Params()
 * gathers those settings and the object's position; Play and PlayOneShot pass them on at the
 * start, and LateUpdate passes them again to the voices still playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Clip.h"
#include "engine/scene/Object.h"

namespace engine::audio {

// Leaves out voice_ and oneShots_, so the copy gets a new voice of its own and an empty pool.
AudioSource::AudioSource(const AudioSource& o)
    : Comp(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnEnable(o.playOnEnable),
      spatial(o.spatial),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      group(o.group) {}

VoiceParams AudioSource::Params(float volumeScale) const {
  VoiceParams p;
  p.volume = volume * volumeScale;
  p.pitch = pitch;
  p.loop = loop;
  p.spatial = spatial;
  p.position = transform().Position();
  p.minDistance = minDistance;
  p.maxDistance = maxDistance;
  p.group = group;
  return p;
}

void AudioSource::Play() {
  if (clip) voice_->Play(clip, Params());
}

void AudioSource::Stop() {
  voice_->Stop();
  for (auto& s : oneShots_) s.voice->Stop();
}

void AudioSource::Pause() { voice_->Pause(); }
void AudioSource::UnPause() { voice_->Resume(); }
bool AudioSource::IsPlaying() const { return voice_->IsPlaying(); }
float AudioSource::Time() const { return voice_->Time(); }

// Reuses the first idle voice and adds one only when all are busy, so three overlapping shots
// leave three voices for later.
Voice& AudioSource::FreeOneShotVoice() {
  for (auto& s : oneShots_)
    if (!s.voice->IsPlaying()) return *s.voice;
  oneShots_.push_back({std::make_unique<Voice>(), 1});
  return *oneShots_.back().voice;
}

void AudioSource::PlayOneShot(std::shared_ptr<const Clip> oneShot, float volumeScale) {
  if (!oneShot) return;
  Voice& v = FreeOneShotVoice();
  // The scale is kept beside the voice because LateUpdate rebuilds the parameters and needs it
  // again.
  for (auto& s : oneShots_)
    if (s.voice.get() == &v) s.volumeScale = volumeScale;
  VoiceParams p = Params(volumeScale);
  p.loop = false;
  v.Play(std::move(oneShot), p);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate(float) {
  if (voice_->IsPlaying()) voice_->Apply(Params());
  for (auto& s : oneShots_)
    if (s.voice->IsPlaying()) {
      VoiceParams p = Params(s.volumeScale);
      p.loop = false;
      s.voice->Apply(p);
    }
}

}  // namespace engine::audio
