/*
 * Opens an OpenAL device and context, for output or for rendering into memory, and keeps lists of
 * the voices and buffers that live on it. Open and OpenLoopback both finish in Configure, which
 * raises the generation; Close raises it again once the device is gone. Clips compare generations
 * to notice that their buffer belongs to an earlier device. Without a context, SetListener,
 * MakeBuffer and FreeBuffer return before they reach OpenAL.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {
// Plain globals, so that clips and voices released during static destruction can still ask.
uint64_t g_generation = 1;
bool g_alive = false;

ALCdevice* Dev(void* d) { return static_cast<ALCdevice*>(d); }

struct LoopbackCalls {
  LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
  LPALCISRENDERFORMATSUPPORTEDSOFT supported = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
};

// Looks the functions up once, on first use. They stay null without the extension, which
// OpenLoopback notices by testing open.
LoopbackCalls& Loopback() {
  static LoopbackCalls calls = [] {
    LoopbackCalls c;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return c;
    c.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    c.supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    c.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return c;
  }();
  return calls;
}
}  // namespace

AudioSystem& AudioSystem::Get() {
  static AudioSystem system;
  return system;
}

AudioSystem::AudioSystem() {
  g_alive = true;
  // From here on each mixer change reaches RefreshGains, so tracked voices follow it without
  // waiting for a frame.
  mixer_.onChange = [this] { RefreshGains(); };
}

AudioSystem::~AudioSystem() {
  // Close needs the context to release voices and buffers, so it runs before the system is marked
  // as gone.
  Close();
  g_alive = false;
}

uint64_t AudioSystem::Generation() { return g_generation; }
bool AudioSystem::Alive() { return g_alive; }

bool AudioSystem::IsOpen() const { return context_ != nullptr; }

void AudioSystem::Open(const std::string& deviceName) {
  if (tried_) return;
  // Set before the attempt, so that a failed open is not repeated by later calls until Close
  // resets it.
  tried_ = true;
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) {
    base::Log::Info("No audio device: the game runs silent");
    // The context goes first, since OpenAL will not close a device that still has contexts.
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    return;
  }
  device_ = device;
  context_ = context;
  loopback_ = false;
  ALCint rate = 44100;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  sampleRate_ = rate;
  Configure();
}

bool AudioSystem::OpenLoopback(int sampleRate) {
  // Unlike Open, this replaces whatever device is open, and does so even if the loopback device
  // then fails.
  Close();
  tried_ = true;
  const LoopbackCalls& lb = Loopback();
  ALCdevice* device = lb.open ? lb.open(nullptr) : nullptr;
  if (!device || !lb.supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    base::Log::Warning("The audio loopback device is not available");
    if (device) alcCloseDevice(device);
    return false;
  }
  // Pairs of key and value, ended by 0. The format must match Render, which hands over a buffer of
  // interleaved stereo floats.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  device_ = device;
  context_ = context;
  loopback_ = true;
  sampleRate_ = sampleRate;
  Configure();
  return true;
}

void AudioSystem::Configure() {
  ++g_generation;
  // Volume falls linearly between a source's minimum and maximum distance; the clamp keeps a
  // nearer source from getting louder than at the minimum.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  // Movement never bends the pitch.
  alDopplerFactor(0);
  SetListener(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0), false);
}

void AudioSystem::Close() {
  // Reset before the early return, so that closing after a failed open also permits a new try.
  tried_ = false;
  if (!context_) return;
  // Voices let go before the buffers are deleted, because OpenAL refuses to delete a buffer still
  // attached to a source.
  for (Voice* v : voices_) v->Release();
  for (uint32_t b : buffers_) alDeleteBuffers(1, &b);
  buffers_.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(Dev(device_));
  context_ = nullptr;
  device_ = nullptr;
  loopback_ = false;
  ++g_generation;
}

std::vector<float> AudioSystem::Render(int frames) {
  // Two floats per frame: 100 frames give 200 values. A negative count gives an empty result.
  std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2, 0.0f);
  if (loopback_ && frames > 0) Loopback().render(Dev(device_), out.data(), frames);
  return out;
}

void AudioSystem::SetPaused(bool paused) {
  // Voices are told of real changes only, so a repeated call cannot pause or resume them twice.
  if (paused_ == paused) return;
  paused_ = paused;
  for (Voice* v : voices_) v->GlobalPause(paused);
}

void AudioSystem::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up, bool muted) {
  if (!context_) return;
  const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

void AudioSystem::Track(Voice* voice) { voices_.push_back(voice); }

void AudioSystem::Untrack(Voice* voice) { std::erase(voices_, voice); }

void AudioSystem::RefreshGains() {
  for (Voice* v : voices_) v->Push();
}

uint32_t AudioSystem::MakeBuffer(const std::vector<float>& samples, int rate) {
  if (!context_ || samples.empty()) return 0;
  std::vector<int16_t> pcm(samples.size());
  // The clamp comes before the scaling, so 1.5 becomes 32767 instead of overflowing 16 bits, and
  // -1 becomes -32767.
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  ALuint buffer = 0;
  // Clears any older error, so that the check below judges only the two calls that follow.
  alGetError();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               rate);
  if (alGetError() != AL_NO_ERROR) {
    if (buffer) alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.push_back(buffer);
  return buffer;
}

// Deletes only buffers still on the list, so an unknown or already freed one is ignored.
void AudioSystem::FreeBuffer(uint32_t buffer) {
  if (!context_ || !buffer) return;
  auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
  if (it == buffers_.end()) return;
  buffers_.erase(it);
  alDeleteBuffers(1, &buffer);
}

}  // namespace engine::audio
