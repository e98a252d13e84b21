#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Sound.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace core::services {

// The game scene's sound bank: named sounds, each on its own 2D source of this object, played by name
// from anywhere. A sound played at a world position gets a temporary 3D source instead. A name that no
// sound has logs "Sound: <name> not found!" and plays or stops nothing. Main thread only.
class AudioManager : public engine::scene::Comp<AudioManager> {
 public:
  // The live bank; a second bank destroys itself when it wakes.
  static inline engine::scene::Ref<AudioManager> instance;
  // Raised with the name whenever a name that no sound has is asked for (test tools fail on it).
  static inline engine::scene::Event<const std::string&> missing;
  // Raised with the name of each sound that starts, 2D or at a position (test tools record it).
  static inline engine::scene::Event<const std::string&> played;

  std::string mixerGroup;     // the output of sounds that name none
  std::vector<Sound> sounds;  // looked up by the first match of name
  std::string lastPitchUpSound;
  float lastPitchUpTime = -10;  // game seconds
  int consecutivePitchUpCount = 0;

  // Appends the sounds of a bank file ("sounds/banks/game.json") and, once awake, gives them sources.
  // Throws engine::assets::AssetError naming the file and key of a bad entry or recipe.
  void Load(std::string_view file);

  // pitch 0 plays at the sound's pitch with its variance; any other pitch is used as it is.
  void Play(std::string_view sound, float pitch = 0);
  void PlayUI(std::string_view sound) { Play(sound, 0); }
  // Plays once from a new object "Sound_<name>" at a world position, heard fully at 25 units from the
  // listener and fading linearly to silence at 100. The object goes when the clip ends at the pitch
  // used (clip length / pitch, in game seconds). Empty when the name is unknown.
  engine::scene::Ref<engine::scene::Object> PlayAt(std::string_view sound, glm::vec3 position);
  void Stop(std::string_view sound);
  // Each quick repeat of the same name (under 1.5 game seconds apart) plays 5 % higher than the last.
  void PlayPitchUp(std::string_view sound);
  // Pauses (true) or resumes (false) all audio output; lasts across scene loads.
  static void SwitchMute(bool mute);

  const Sound* Find(std::string_view sound) const;

  void Awake() override;
  void OnDestroy() override;

  static constexpr float kPitchUpWindow = 1.5f;  // game seconds
  static constexpr float kPitchUpStep = 0.05f;
  static constexpr float kAtMinDistance = 25;
  static constexpr float kAtMaxDistance = 100;

 private:
  Sound* FindOrWarn(std::string_view sound);
  const std::string& GroupOf(const Sound& sound) const;
  void CreateSources();
  bool live_ = false;  // woke as the instance
};

// A random factor 1 + u, u uniform in [-variance/2, +variance/2], from the cosmetic generator.
float Vary(float variance);

}  // namespace core::services
