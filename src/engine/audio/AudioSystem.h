#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine::audio {

class Voice;

// The one audio device and context of the run, the mixer and the global pause. Without a device the game
// is silent and works the same: every call still succeeds. Main thread only.
class AudioSystem {
 public:
  static AudioSystem& Get();

  // Opens the named output device, or the default one; with none, logs one info line and stays silent.
  // Does nothing once a device was tried, unless closed since.
  void Open(const std::string& deviceName = "");
  // Opens a device that renders into memory on request (stereo floats), for tests and offline mixing.
  bool OpenLoopback(int sampleRate = 44100);
  void Close();
  bool IsOpen() const;
  bool IsLoopback() const { return loopback_; }
  int sampleRate() const { return sampleRate_; }
  // Changes every time a device is opened or closed; device objects made under another are stale.
  static uint64_t Generation();
  // False once the system is torn down at exit; late releases then skip the device.
  static bool Alive();

  // Renders frames of interleaved stereo from a loopback device; zeros from any other.
  std::vector<float> Render(int frames);

  // Pauses every source, and holds back any started while paused, until resumed. Outlasts scene loads.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  Mixer& mixer() { return mixer_; }

  // Where the scene is heard from; a muted listener hears nothing.
  void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up, bool muted);

 private:
  friend class Voice;
  friend class Clip;
  AudioSystem();
  ~AudioSystem();
  void Configure();
  void Track(Voice* voice);
  void Untrack(Voice* voice);
  void RefreshGains();
  uint32_t MakeBuffer(const std::vector<float>& samples, int rate);
  void FreeBuffer(uint32_t buffer);

  void* device_ = nullptr;
  void* context_ = nullptr;
  bool tried_ = false;
  bool loopback_ = false;
  int sampleRate_ = 44100;
  bool paused_ = false;
  Mixer mixer_;
  std::vector<Voice*> voices_;
  std::vector<uint32_t> buffers_;  // freed at Close so the device closes clean
};

}  // namespace engine::audio
