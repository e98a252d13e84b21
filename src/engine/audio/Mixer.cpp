/*
 * Keeps the output groups in a map by name, with each parent stored as a name and looked up when
 * needed. Gain climbs from a group to the master and multiplies the volumes on the way. Changes to
 * the groups end in Changed, which calls onChange if it is set. The master entry must stay in the
 * map, because Find falls back to it and dereferences the result unchecked.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

#include "engine/assets/Assets.h"

namespace engine::audio {

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10.
float DbToLinear(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

Mixer::Mixer() { Add({kMaster}); }

void Mixer::Load(std::string_view file) {
  // Kept in a variable because Reader holds only a reference to the value.
  const json::Value root = assets::Assets::ReadJson(file);
  const assets::Reader r(std::string(file), root);
  const assets::Reader list = r.Child("groups");
  if (!list.value().IsArray()) r.Fail("groups", "expected a list of groups");
  // Filled aside and moved into place at the end, so an exception on the way leaves groups_
  // untouched.
  std::map<std::string, MixerGroupDef, std::less<>> groups;
  groups[kMaster] = {kMaster};
  for (size_t i = 0; i < list.Size(); ++i) {
    const assets::Reader g = list.At(i);
    MixerGroupDef def{g.String("name"), g.String("parent", ""), static_cast<float>(g.Number("volumeDb", 0)),
                      g.Bool("muted", false), g.String("exposed", "")};
    if (def.name == kMaster) {
      groups[kMaster] = def;
      // The master is the root, so a parent listed for it is dropped.
      groups[kMaster].parent.clear();
      continue;
    }
    // Since a parent must already be in the map, a loaded file cannot form a cycle, nor can a
    // group name itself.
    if (!def.parent.empty() && !groups.count(def.parent))
      g.Fail("parent", "unknown group '" + def.parent + "' (a parent is listed before its children)");
    if (groups.count(def.name)) g.Fail("name", "group '" + def.name + "' is listed twice");
    groups[def.name] = std::move(def);
  }
  groups_ = std::move(groups);
  Changed();
}

// Replaces a group of the same name. The name is copied first because the move may empty it.
void Mixer::Add(MixerGroupDef group) {
  std::string name = group.name;
  groups_[name] = std::move(group);
  Changed();
}

void Mixer::Clear() {
  groups_.clear();
  Add({kMaster});
}

bool Mixer::Has(std::string_view group) const { return groups_.find(group) != groups_.end(); }

const MixerGroupDef* Mixer::Find(std::string_view group) const {
  auto it = groups_.find(group.empty() ? std::string_view(kMaster) : group);
  if (it == groups_.end()) it = groups_.find(kMaster);
  return &it->second;
}

MixerGroupDef* Mixer::Find(std::string_view group) {
  return const_cast<MixerGroupDef*>(static_cast<const Mixer*>(this)->Find(group));
}

void Mixer::SetVolumeDb(std::string_view group, float db) {
  Find(group)->volumeDb = db;
  Changed();
}
float Mixer::VolumeDb(std::string_view group) const { return Find(group)->volumeDb; }

void Mixer::SetMuted(std::string_view group, bool muted) {
  Find(group)->muted = muted;
  Changed();
}
bool Mixer::Muted(std::string_view group) const { return Find(group)->muted; }

bool Mixer::SetFloat(std::string_view parameter, float db) {
  // If several groups expose the same parameter, only the first in name order is set, and GetFloat
  // reads that same one.
  for (auto& [name, g] : groups_)
    if (g.exposed == parameter) {
      g.volumeDb = db;
      Changed();
      return true;
    }
  return false;
}

bool Mixer::GetFloat(std::string_view parameter, float& db) const {
  for (auto& [name, g] : groups_)
    if (g.exposed == parameter) {
      db = g.volumeDb;
      return true;
    }
  return false;
}

float Mixer::Gain(std::string_view group) const {
  float gain = 1;
  const MixerGroupDef* g = Find(group);
  for (int depth = 0; g && depth < 32; ++depth) {  // the depth cap guards a cycle made through Add
    if (g->muted) return 0;
    gain *= DbToLinear(g->volumeDb);
    // Find turns an empty or unknown parent into the master, so without this stop the master's
    // volume would multiply in again until the depth cap. A group at -6 dB under a master at -6 dB
    // gives about 0.5 × 0.5 = 0.25.
    if (g->name == kMaster) break;
    g = Find(g->parent);
  }
  return gain;
}

void Mixer::Changed() {
  if (onChange) onChange();
}

}  // namespace engine::audio
