/*
 * Turns a JSON sound bank into a list of Sound records and stops at the first mistake with an
 * error that names the key. LoadSoundBank checks the root, loads the mixer, settles the default
 * group and then builds each list entry through Entry. Groups are checked against the audio
 * system's shared mixer, so the mixer file has to be loaded before them.
 */
#include "core/services/SoundBankFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"

namespace core::services {
namespace {
using engine::assets::AssetError;
using engine::assets::Reader;

// Makes a misspelt key an error instead of a silently used default. It walks the value as an
// object, so callers check IsObject first.
void CheckKeys(const Reader& r, std::initializer_list<std::string_view> allowed) {
  for (const auto& [key, v] : r.value().AsObject())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) r.Fail(key, "unknown key");
}

// Both ends are allowed: with max 4, the values 0 and 4 pass and 4.5 fails.
float Level(const Reader& r, std::string_view key, float fallback, float max) {
  const float v = static_cast<float>(r.Number(key, fallback));
  if (v < 0 || v > max) r.Fail(key, fmt::format("{} is outside 0 to {}", v, max));
  return v;
}

Sound Entry(const Reader& r, std::string name, const std::string& clip) {
  Sound s;
  s.name = std::move(name);
  try {
    s.clip = engine::audio::Clips::Get(clip);
  } catch (const AssetError& e) {
    // Blames the key the clip name came from: "name" when the entry has no "clip".
    r.Fail(r.Has("clip") ? "clip" : "name", std::string("sound '") + s.name + "': " + e.what());
  }
  s.volume = Level(r, "volume", s.volume, 4);
  s.volumeVariance = Level(r, "volumeVariance", s.volumeVariance, 1);
  s.pitch = Level(r, "pitch", s.pitch, 10);
  // Level lets 0 through, which is fine for a volume but not for a pitch.
  if (s.pitch <= 0) r.Fail("pitch", "must be above 0");
  s.pitchVariance = Level(r, "pitchVariance", s.pitchVariance, 1);
  s.loop = r.Bool("loop", false);
  s.mixerGroup = r.String("group", "");
  if (!s.mixerGroup.empty() && !engine::audio::AudioSystem::Get().mixer().Has(s.mixerGroup))
    r.Fail("group", "no mixer group '" + s.mixerGroup + "'");
  return s;
}
}  // namespace

std::vector<Sound> LoadSoundBank(std::string_view file, std::string& defaultGroup) {
  const engine::json::Value root = engine::assets::Assets::ReadJson(file);
  const Reader r(std::string(file), root);
  if (!root.IsObject()) r.Fail("(root)", "expected an object");
  CheckKeys(r, {"mixer", "group", "sounds"});
  auto& mixer = engine::audio::AudioSystem::Get().mixer();
  if (r.Has("mixer")) mixer.Load(r.String("mixer"));
  // Without "group" the caller's value stays, and it is checked against the mixer just the same.
  defaultGroup = r.String("group", defaultGroup);
  if (!defaultGroup.empty() && !mixer.Has(defaultGroup))
    r.Fail("group", "no mixer group '" + defaultGroup + "'");
  const Reader list = r.Child("sounds");
  if (!list.value().IsArray()) r.Fail("sounds", "expected a list of sounds");
  std::vector<Sound> sounds;
  for (size_t i = 0; i < list.Size(); ++i) {
    const Reader e = list.At(i);
    if (!e.value().IsObject()) list.Fail("[" + std::to_string(i) + "]", "expected an object");
    CheckKeys(e, {"name", "clip", "volume", "volumeVariance", "pitch", "pitchVariance", "loop", "group",
                  "numbered"});
    const std::string name = e.String("name");
    sounds.push_back(Entry(e, name, e.String("clip", name)));
    const int numbered = e.Int("numbered", 0);
    // The plain sound is added as well: name "pop", clip "tap" and numbered 2 give pop on tap,
    // pop1 on tap1 and pop2 on tap2, all with the same levels. Zero or less adds no more.
    for (int n = 1; n <= numbered; ++n)
      sounds.push_back(Entry(e, name + std::to_string(n), e.String("clip", name) + std::to_string(n)));
  }
  return sounds;
}

}  // namespace core::services
