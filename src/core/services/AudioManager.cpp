/*
 * Plays named sounds, each through a source that CreateSources adds to this object. Load and Awake
 * may come in either order, as whichever comes second makes the sources. Play, PlayAt and
 * PlayPitchUp look the name up, set group, volume and pitch afresh, start the source and then
 * raise played. Unknown names end in FindOrWarn, which logs and raises missing.
 */
#include "core/services/AudioManager.h"

#include <algorithm>

#include "core/services/SoundBankFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace core::services {
namespace {
using engine::audio::AudioSource;

engine::scene::Routine DestroyAfter(engine::scene::Ref<engine::scene::Object> target, float seconds) {
  co_await engine::scene::Seconds{seconds};
  // Tested after the wait, because the object may have been destroyed in the meantime.
  if (target) target->Destroy();
}
}  // namespace

// A variance of 0.2 gives a factor from 0.9 to 1.1; a variance of 0 gives exactly 1.
float Vary(float variance) { return 1 + engine::base::Random::Cosmetic().Range(-variance / 2, variance / 2); }

void AudioManager::Awake() {
  // A second bank leaves before live_ is set, so it makes no sources and instance still points to
  // the first.
  if (instance && instance.Get() != this) {
    object().Destroy();
    return;
  }
  instance = this;
  live_ = true;
  CreateSources();
}

void AudioManager::OnDestroy() {
  // A second bank destroying itself must not clear the reference to the live one.
  if (instance.Get() == this) instance.Reset();
}

void AudioManager::Load(std::string_view file) {
  // Appending can move the vector's elements, so a pointer obtained from Find must not be kept
  // across a Load. A repeated name is stored too, but Find stops at the earlier one.
  for (Sound& s : LoadSoundBank(file, mixerGroup)) sounds.push_back(std::move(s));
  if (live_) CreateSources();
}

void AudioManager::CreateSources() {
  for (Sound& s : sounds) {
    // Runs again after a later Load, so sounds that already have their source are passed over.
    if (s.source) continue;
    AudioSource& source = object().Add<AudioSource>();
    source.clip = s.clip;
    source.loop = s.loop;
    source.group = GroupOf(s);
    s.source = source;
  }
}

const std::string& AudioManager::GroupOf(const Sound& sound) const {
  return sound.mixerGroup.empty() ? mixerGroup : sound.mixerGroup;
}

const Sound* AudioManager::Find(std::string_view sound) const {
  for (const Sound& s : sounds)
    if (s.name == sound) return &s;
  return nullptr;
}

Sound* AudioManager::FindOrWarn(std::string_view sound) {
  Sound* s = const_cast<Sound*>(Find(sound));
  if (s) return s;
  engine::base::Log::Warning("Sound: {} not found!", sound);
  missing.Raise(std::string(sound));
  return nullptr;
}

void AudioManager::Play(std::string_view sound, float pitch) {
  Sound* s = FindOrWarn(sound);
  // A known sound has no source before Awake; it is then skipped without a warning.
  if (!s || !s->source) return;
  AudioSource& source = *s->source;
  // Read again at each start, so a mixer group changed since the source was made takes effect
  // here.
  source.group = GroupOf(*s);
  source.volume = s->volume * Vary(s->volumeVariance);
  source.pitch = pitch == 0 ? s->pitch * Vary(s->pitchVariance) : pitch;
  source.Play();
  played.Raise(s->name);
}

engine::scene::Ref<engine::scene::Object> AudioManager::PlayAt(std::string_view sound, glm::vec3 position) {
  Sound* s = FindOrWarn(sound);
  if (!s) return {};
  engine::scene::Object& o = scene().Create("Sound_" + s->name);
  o.transform.localPosition = position;
  AudioSource& source = o.Add<AudioSource>();
  source.clip = s->clip;
  source.loop = s->loop;
  source.group = GroupOf(*s);
  source.spatial = true;
  source.minDistance = kAtMinDistance;
  source.maxDistance = kAtMaxDistance;
  source.volume = s->volume * Vary(s->volumeVariance);
  source.pitch = s->pitch * Vary(s->pitchVariance);
  source.Play();
  played.Raise(s->name);
  const float length = s->clip ? s->clip->Length() : 0;
  // A 2 s clip at pitch 0.5 keeps its object for 4 s. The floor of 0.01 keeps the divisor above
  // zero. A looping sound also ends after this one length.
  source.StartRoutine(DestroyAfter(o, length / std::max(source.pitch, 0.01f)));
  return o;
}

void AudioManager::Stop(std::string_view sound) {
  Sound* s = FindOrWarn(sound);
  if (s && s->source) s->source->Stop();
}

void AudioManager::PlayPitchUp(std::string_view sound) {
  Sound* s = FindOrWarn(sound);
  if (!s || !s->source) return;
  const float now = static_cast<float>(engine::time::Frame().time);
  // The window runs from the previous call, not from the first of the series. The step is added to
  // the base rather than compounded: before variance, three quick calls play at 1, 1.05 and 1.10
  // times the sound's pitch.
  if (sound == lastPitchUpSound && now - lastPitchUpTime < kPitchUpWindow)
    ++consecutivePitchUpCount;
  else
    consecutivePitchUpCount = 0;
  lastPitchUpSound = std::string(sound);
  lastPitchUpTime = now;
  AudioSource& source = *s->source;
  source.group = GroupOf(*s);
  source.volume = s->volume * Vary(s->volumeVariance);
  source.pitch = s->pitch * Vary(s->pitchVariance) * (1 + kPitchUpStep * consecutivePitchUpCount);
  source.Play();
  played.Raise(s->name);
}

void AudioManager::SwitchMute(bool mute) { engine::audio::AudioSystem::Get().SetPaused(mute); }

}  // namespace core::services
