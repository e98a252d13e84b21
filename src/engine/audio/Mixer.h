#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::audio {

// A node of the mixer tree. Its gain multiplies into every source routed to it or to a group below it.
struct MixerGroupDef {
  std::string name;
  std::string parent;  // "" for a child of the root
  float volumeDb = 0;  // decibels; -80 or less is silence
  bool muted = false;
  std::string exposed;  // name of the exposed parameter that sets volumeDb, "" for none
};

// Output groups with volume and mute, and parameters exposed by name. The root group "Master" always
// exists; an unknown or empty group name routes to it.
class Mixer {
 public:
  static constexpr const char* kMaster = "Master";

  Mixer();
  // Replaces the groups with those of a JSON asset ("sounds/mixers/main.json"); throws assets::AssetError
  // naming the file and key when it is malformed, and keeps the current groups then.
  void Load(std::string_view file);
  void Add(MixerGroupDef group);
  // Back to the master group alone, at 0 dB.
  void Clear();
  bool Has(std::string_view group) const;

  void SetVolumeDb(std::string_view group, float db);
  float VolumeDb(std::string_view group) const;
  void SetMuted(std::string_view group, bool muted);
  bool Muted(std::string_view group) const;

  // Exposed parameters, in decibels. False when no group exposes the name.
  bool SetFloat(std::string_view parameter, float db);
  bool GetFloat(std::string_view parameter, float& db) const;

  // The linear gain of a group: the product of its and its ancestors' volumes, 0 when any is muted.
  float Gain(std::string_view group) const;

  // Called after every change, so that playing sources take the new gains at once.
  std::function<void()> onChange;

 private:
  const MixerGroupDef* Find(std::string_view group) const;
  MixerGroupDef* Find(std::string_view group);
  void Changed();
  std::map<std::string, MixerGroupDef, std::less<>> groups_;
};

float DbToLinear(float db);

}  // namespace engine::audio
